#include "BenchNetwork.h"

#include "DefinitionFile.h"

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

FrameDefinition BenchDefinition(int frameLength, int frames) {
    FrameDefinition def;
    def.m_frameCount = frames;
    def.m_intervalMs = 0;
    def.m_headers.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
    def.m_headers.m_mac.m_dstAddr = {"02", "51", "56", "00", "00", "02"};
    def.m_headers.m_ip.m_srcAddr = 0xc6120001;  // 198.18.0.1
    def.m_headers.m_ip.m_dstAddr = 0xc6130001;  // 198.19.0.1
    def.m_headers.m_payload.m_length = std::to_string(frameLength - 14 - 20 - 8);
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

std::string SaveBenchDefinition(const char* program, const std::string& name, FrameDefinition def) {
    const char* dir = std::getenv("TMPDIR");
    const std::string file =
        std::string(dir != nullptr ? dir : "/tmp") + "/" + program + "_" + name + ".qvf";
    if (!SaveDefinitionFile(file, def).ok) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, file.c_str());
        std::exit(2);
    }
    return file;
}
