#include "NetworkNamespace.h"

#include <net/if.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

bool Run(const std::string& command, std::string& why) {
    const int status = std::system(command.c_str());
    if (status == 0)
        return true;
    why = "'" + command + "' failed (status " + std::to_string(status) + ")";
    return false;
}

// A namespace that is not brand new would mean the unshare did not happen.
bool HoldsOnlyLoopback() {
    struct if_nameindex* names = if_nameindex();
    if (names == nullptr)
        return false;
    bool onlyLoopback = true;
    for (const struct if_nameindex* entry = names; entry->if_index != 0; ++entry) {
        if (std::strcmp(entry->if_name, "lo") != 0)
            onlyLoopback = false;
    }
    if_freenameindex(names);
    return onlyLoopback;
}

NamespaceStatus Enter(std::string& why) {
    if (geteuid() != 0) {
        why = "creating a network namespace and a veth pair needs root";
        return NamespaceStatus::NotRoot;
    }
    if (unshare(CLONE_NEWNET) != 0) {
        why = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
        return NamespaceStatus::Failed;
    }
    if (!HoldsOnlyLoopback()) {
        why = "the new namespace already holds interfaces";
        return NamespaceStatus::Failed;
    }
    // Without IPv6 the kernel sends nothing of its own on the pair.
    for (const char* path : {"/proc/sys/net/ipv6/conf/all/disable_ipv6",
                             "/proc/sys/net/ipv6/conf/default/disable_ipv6"}) {
        std::ofstream(path) << "1\n";
    }
    const std::string send = kSendDevice;
    const std::string capture = kCaptureDevice;
    if (!Run("ip link add " + send + " address 02:51:56:ab:10:00 type veth peer name " + capture +
                 " address 02:51:56:ab:10:01",
             why) ||
        !Run("ip link set lo up", why) || !Run("ip link set " + send + " up", why) ||
        !Run("ip link set " + capture + " up", why) ||
        !Run("ip addr add " + std::string(kCaptureAddress) + "/24 dev " + capture, why)) {
        return NamespaceStatus::Failed;
    }
    return NamespaceStatus::Ready;
}

bool WriteCaptureSetting(const char* name, const char* value) {
    std::ofstream setting(std::string("/proc/sys/net/ipv6/conf/") + kCaptureDevice + "/" + name);
    setting << value << "\n";
    return static_cast<bool>(setting.flush());
}

}  // namespace

CaptureIpv6::CaptureIpv6(const char* peer, const char* peerHardware) {
    // No duplicate address detection to wait for and no router solicitations on the pair.
    if (!WriteCaptureSetting("accept_dad", "0") ||
        !WriteCaptureSetting("router_solicitations", "0") ||
        !WriteCaptureSetting("disable_ipv6", "0")) {
        m_why = std::string("cannot turn IPv6 on for ") + kCaptureDevice;
        return;
    }
    const std::string device = kCaptureDevice;
    if (!Run("ip -6 addr add " + std::string(kCaptureAddress6) + "/64 dev " + device + " nodad",
             m_why))
        return;
    Run("ip -6 neigh replace " + std::string(peer) + " lladdr " + peerHardware + " dev " + device +
            " nud permanent",
        m_why);
}

// Turning IPv6 off takes the address, its route and the neighbour entry with it.
CaptureIpv6::~CaptureIpv6() {
    WriteCaptureSetting("disable_ipv6", "1");
}

bool AddVethPair(const std::string& a, const std::string& b, std::string& why) {
    if (if_nametoindex(a.c_str()) != 0)
        return true;
    return Run("ip link add " + a + " type veth peer name " + b, why) &&
           Run("ip link set " + a + " up", why) && Run("ip link set " + b + " up", why);
}

NamespaceStatus EnterPrivateNetwork(std::string& why) {
    static std::string firstWhy;
    static const NamespaceStatus status = Enter(firstWhy);
    why = firstWhy;
    return status;
}
