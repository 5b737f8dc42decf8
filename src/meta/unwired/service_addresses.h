#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

/// settings/services: where the outside services are. The game ships with all of them empty.
struct ServiceAddresses {
    static ServiceAddresses& Get() {
        return engine::GetWorld().GetContent().Load<ServiceAddresses>("settings/services");
    }

    void Fields(engine::FieldVisitor& field) {
        field("countryLookup", countryLookup);
        field("storePage", storePage);
        field("dnsServer", dnsServer);
    }

    std::string countryLookup;  ///< Answers with JSON that holds a "country_code".
    std::string storePage;
    std::string dnsServer;  ///< "host:port".
};

}  // namespace keyhole::meta
