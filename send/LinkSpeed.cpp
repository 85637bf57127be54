#include "LinkSpeed.h"

#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

std::optional<int> LinkSpeedMbit(const std::string& device) {
    if (device.empty() || device.size() >= IFNAMSIZ)
        return std::nullopt;
    // The ioctl rather than the file: sysfs shows the namespace it was
    // mounted in, which need not be the one the frames leave in.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    ethtool_cmd command{};
    command.cmd = ETHTOOL_GSET;
    ifreq request{};
    std::memcpy(request.ifr_name, device.c_str(), device.size());
    request.ifr_data = reinterpret_cast<char*>(&command);
    const int status = ioctl(fd, SIOCETHTOOL, &request);
    close(fd);
    if (status != 0)
        return std::nullopt;
    const uint32_t speed = ethtool_cmd_speed(&command);
    // SPEED_UNKNOWN, or 0 from a driver that fills nothing in.
    if (speed == 0 || speed == static_cast<uint32_t>(SPEED_UNKNOWN) || speed > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(speed);
}
