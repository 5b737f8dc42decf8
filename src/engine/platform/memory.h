#pragma once

namespace keyhole::engine {

/// Has large blocks go back to the system when they are freed. Left alone, the C library soon keeps those too, and
/// the holes that music and pictures leave behind add up to tens of megabytes.
void ReturnLargeBlocks();

}  // namespace keyhole::engine
