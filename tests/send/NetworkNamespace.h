#pragma once

#include <string>

// Tests that transmit do it only inside a network namespace of their own:
// this moves the whole process (and every thread and child it starts later)
// into a fresh one holding lo and a veth pair. Frames sent on kSendDevice
// arrive on kCaptureDevice; nothing can reach the machine's own interfaces.
inline constexpr char kSendDevice[] = "qv0";
inline constexpr char kCaptureDevice[] = "qv1";
// IPv4 address of kCaptureDevice, a documentation address like every address
// the tests send from or to.
inline constexpr char kCaptureAddress[] = "198.51.100.2";

// IPv6 address of kCaptureDevice while a test turns IPv6 on there.
inline constexpr char kCaptureAddress6[] = "2001:db8::2";

enum class NamespaceStatus { Ready, NotRoot, Failed };

// Idempotent; call before starting any thread. why tells what went wrong.
NamespaceStatus EnterPrivateNetwork(std::string& why);

// For a test body: skips without root, fails when root cannot make it.
#define QV_REQUIRE_PRIVATE_NETWORK()                                                         \
    do {                                                                                     \
        std::string why_;                                                                    \
        const NamespaceStatus status_ = EnterPrivateNetwork(why_);                           \
        if (status_ == NamespaceStatus::NotRoot)                                             \
            GTEST_SKIP() << "needs root: " << why_;                                          \
        ASSERT_EQ(status_, NamespaceStatus::Ready) << "private network namespace: " << why_; \
    } while (false)

// A further veth pair a and b in the namespace, up, without addresses (so
// the kernel sends nothing on it); made once, kept when it is there.
bool AddVethPair(const std::string& a, const std::string& b, std::string& why);

// IPv6 on kCaptureDevice, so that its kernel answers what the tests send it,
// for as long as the object lives: the pair is quiet otherwise. Nobody on
// kSendDevice answers neighbour solicitations, so the kernel reaches peer at
// peerHardware ("02:51:56:00:00:01") through a permanent neighbour entry.
class CaptureIpv6 {
public:
    CaptureIpv6(const char* peer, const char* peerHardware);
    ~CaptureIpv6();
    CaptureIpv6(const CaptureIpv6&) = delete;
    CaptureIpv6& operator=(const CaptureIpv6&) = delete;

    bool IsOn() const { return m_why.empty(); }
    const std::string& GetError() const { return m_why; }

private:
    std::string m_why;
};
