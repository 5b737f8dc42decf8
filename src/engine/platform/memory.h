#pragma once

namespace keyhole::engine {

/// Has large blocks go back to the system when they are freed. Left alone, the C library soon keeps those too, and
/// the holes that music and pictures leave behind add up to tens of megabytes.
void ReturnLargeBlocks();
/// Hands back the holes between small blocks. It takes some milliseconds: call it after much has been freed.
void ReturnFreeMemory();

}  // namespace keyhole::engine
