/*
 * Decides the connection state from the machine's interfaces. It gathers every IPv4 and IPv6
 * address of the machine, and counts the machine online as soon as one non-loopback interface is
 * up and running. Only when none is does it resolve the server's host, counting it online when one
 * of the host's addresses is loopback or one of the gathered ones.
 */
#include "RasEncaps.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <QUrl>
#include <vector>

namespace {

struct Address {
    int family;
    unsigned char bytes[16];
    // Only the first 4 bytes count for IPv4, so the bytes beyond them never affect equality.
    bool operator==(const Address& other) const {
        return family == other.family &&
               std::memcmp(bytes, other.bytes, family == AF_INET ? 4 : 16) == 0;
    }
};

std::optional<Address> addressOf(const sockaddr* address) {
    if (!address)
        return std::nullopt;
    Address result{address->sa_family, {}};
    // Any other family yields nothing, and callers skip that entry.
    if (address->sa_family == AF_INET)
        std::memcpy(result.bytes, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, 4);
    else if (address->sa_family == AF_INET6)
        std::memcpy(result.bytes, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, 16);
    else
        return std::nullopt;
    return result;
}

bool isLoopback(const Address& address) {
    if (address.family == AF_INET)
        return address.bytes[0] == 127;
    // Any address that is not IPv4 is compared here with the IPv6 loopback ::1.
    static const unsigned char loopback6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return std::memcmp(address.bytes, loopback6, 16) == 0;
}

std::vector<Address> resolve(const QString& host) {
    std::vector<Address> addresses;
    if (host.isEmpty())
        return addresses;
    addrinfo hints{};
    // Without a socket type, each address could come back once per type; the family is left open
    // so both IPv4 and IPv6 results come.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (const auto address = addressOf(entry->ai_addr))
            addresses.push_back(*address);
    }
    freeaddrinfo(found);
    return addresses;
}

} // namespace

std::uint16_t TRasEncaps::state(const QString& serverAddress) const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return unknown;
    std::vector<Address> local;
    bool online = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const auto address = addressOf(entry->ifa_addr);
        if (!address)
            continue;
        // Addresses of interfaces that are down are kept too, and they still mark the server as
        // this machine.
        local.push_back(*address);
        const unsigned running = IFF_UP | IFF_RUNNING;
        if ((entry->ifa_flags & running) == running && !(entry->ifa_flags & IFF_LOOPBACK))
            online = true;
    }
    freeifaddrs(interfaces);

    const auto onThisMachine = [&local](const Address& address) {
        return isLoopback(address) || std::find(local.begin(), local.end(), address) != local.end();
    };
    if (!online) {
        const std::vector<Address> server = resolve(QUrl(serverAddress).host());
        online = std::any_of(server.begin(), server.end(), onThisMachine);
    }
    if (!online)
        return closed;
    return sending_ ? sending : open;
}
