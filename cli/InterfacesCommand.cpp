#include <cstdio>
#include <string>

#include "CliCommands.h"
#include "CommandLine.h"
#include "DeviceList.h"
#include "JsonLines.h"
#include "SendMessages.h"

namespace {

// The list box's fallback without its blank and line feed, for one line.
std::string OneLineDescription(const pcap_if& device) {
    return device.description != nullptr ? device.description : "(No description available)";
}

}  // namespace

// Lists what the window offers (the interfaces that carry Ethernet frames);
// --all lists every interface libpcap knows, pseudo devices included.
int RunInterfaces(const CommandLine& line) {
    const DeviceFilter filter = line.all ? DeviceFilter::All : DeviceFilter::Ethernet;
    DeviceList devices;
    if (!devices.Load(filter)) {
        std::fprintf(stderr, "quorvelin-cli interfaces: %s\n%s\n", NoDeviceListMessage().c_str(),
                     devices.GetError().c_str());
        return kExitFailure;
    }
    for (size_t i = 0; i < devices.GetCount(); ++i) {
        const pcap_if& device = devices.GetAt(i);
        if (line.json) {
            PrintJsonLine({{"name", device.name},
                           {"description", device.description != nullptr
                                               ? nlohmann::ordered_json(device.description)
                                               : nlohmann::ordered_json(nullptr)},
                           {"addresses", DeviceIpv4Addresses(device)}});
            continue;
        }
        std::string addresses;
        for (const std::string& address : DeviceIpv4Addresses(device)) {
            addresses += (addresses.empty() ? "" : ",") + address;
        }
        std::printf("%s\t%s\t%s\n", device.name, OneLineDescription(device).c_str(),
                    addresses.empty() ? "-" : addresses.c_str());
    }
    return kExitSuccess;
}
