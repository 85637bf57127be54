#include "BenchNetwork.h"

#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

bool EnterPrivateNetwork(const char* program) {
    if (unshare(CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "%s: ", program);
        std::perror("unshare(CLONE_NEWNET) (needs root)");
        return false;
    }
    std::ofstream("/proc/sys/net/ipv6/conf/all/disable_ipv6") << "1\n";
    std::ofstream("/proc/sys/net/ipv6/conf/default/disable_ipv6") << "1\n";
    return std::system(
               "ip link add qv0 type veth peer name qv1 && ip link set lo up && "
               "ip link set qv0 up && ip link set qv1 up") == 0;
}

std::string CpuText() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(0, sizeof cpus, &cpus);
    std::string text;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &cpus))
            text += (text.empty() ? "" : ",") + std::to_string(cpu);
    }
    return text;
}
