// ENet behind NetHost. ENet is started with the first host and stopped with the last one.
#include "platform/network.h"

#include <SDL.h>
#include <enet/enet.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace tk::platform {
namespace {

// Raised by library_up and lowered by library_down. Each successful library_up must be matched by
// exactly one library_down.
int g_hosts = 0; // hosts alive: ENet runs while there is one

// The value a polite disconnect carries; a peer that went silent arrives with 0.
constexpr enet_uint32 kGoodbye = 0x544B4E45;
// The round-trip estimate a new outgoing connection starts with. ENet bases its first resend of
// the connect request on it.
constexpr enet_uint32 kConnectRetryMs = 25;

// ENet is initialised only when the count goes from zero. On failure the count stays unchanged, so
// the next host tries again.
bool library_up() {
    if (g_hosts == 0 && enet_initialize() != 0) return false;
    ++g_hosts;
    return true;
}

// The last live host deinitialises ENet.
void library_down() {
    if (--g_hosts == 0) enet_deinitialize();
}

// Decimal 1 to 65535 and nothing else. More than five characters are refused before parsing.
// from_chars refuses a sign or a leading space, and the end check refuses trailing characters:
// "80x", "0" and "65536" all give nullopt.
std::optional<std::uint16_t> port_number(std::string_view text) {
    unsigned value = 0;
    if (text.empty() || text.size() > 5) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Only letters, digits, dots and hyphens, up to 253 characters. Bracketed or colon-holding forms
// such as "[::1]" are refused.
bool host_name_ok(std::string_view text) {
    return !text.empty() && text.size() <= 253 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-';
    });
}

// Splits at the last colon: "example:5000" gives host "example", port 5000. A bare port is allowed
// only when no address is needed, and its empty host means any local interface (see resolve).
// ":5000" is refused even for listening, because its empty host fails host_name_ok.
std::optional<NetAddress> parse(std::string_view text, bool address_needed) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        if (address_needed) return std::nullopt;
        const auto port = port_number(text);
        if (!port) return std::nullopt;
        return NetAddress{"", *port};
    }
    const auto host = text.substr(0, colon);
    const auto port = port_number(text.substr(colon + 1));
    if (!port || !host_name_ok(host)) return std::nullopt;
    return NetAddress{std::string(host), *port};
}

// An empty host binds every interface. Otherwise ENet turns the name or dotted address into an
// address and reports failure with a non-zero result.
bool resolve(const NetAddress& from, ENetAddress& to) {
    to.port = from.port;
    if (from.host.empty()) {
        to.host = ENET_HOST_ANY;
        return true;
    }
    return enet_address_set_host(&to, from.host.c_str()) == 0;
}

} // namespace

// For listening: "5000" or "name:5000".
std::optional<NetAddress> host_address(std::string_view text) {
    return parse(text, false);
}

// For joining: the host part is required.
std::optional<NetAddress> join_address(std::string_view text) {
    return parse(text, true);
}

// Owns the ENetHost. The options are kept for the time-outs in watch and the size check in send.
struct NetHost::Impl {
    ENetHost* host = nullptr;
    NetOptions options;

    // A peer's slot index in the host's peer array serves as its id, so ids run from 0 to
    // peerCount - 1.
    int id(const ENetPeer* peer) const { return static_cast<int>(peer - host->peers); }
    // Out-of-range ids, such as the -1 that a failed connect returns, give null, so disconnect and
    // drop ignore them.
    ENetPeer* peer(int id) const {
        if (id < 0 || static_cast<std::size_t>(id) >= host->peerCount) return nullptr;
        return &host->peers[id];
    }
    // The minimum and maximum time-out are both timeout_ms. The ping interval is a quarter of it,
    // clamped to 50..500 ms: 1000 gives 250, 100 gives 50, 10000 gives 500.
    void watch(ENetPeer* p) const {
        const auto limit = static_cast<enet_uint32>(options.timeout_ms);
        enet_peer_timeout(p, 0, limit, limit);
        // Pings keep a quiet connection acknowledged, often enough for a short time-out too.
        enet_peer_ping_interval(p, std::clamp<enet_uint32>(limit / 4, 50, 500));
    }
};

// Only listen and client build hosts, after make_host has succeeded.
NetHost::NetHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

namespace {
// The library count is raised first and lowered again if the host cannot be made, so the count
// tracks live hosts only. A max_peers below 1 becomes 1. A null address makes a client host that
// binds no chosen port.
std::unique_ptr<NetHost::Impl> make_host(const ENetAddress* address, const NetOptions& options,
                                         std::string* error) {
    if (!library_up()) {
        if (error) *error = "the network library cannot start";
        return nullptr;
    }
    auto impl = std::make_unique<NetHost::Impl>();
    impl->options = options;
    impl->host = enet_host_create(address, static_cast<std::size_t>(std::max(1, options.max_peers)),
                                  kNetChannels, 0, 0);
    if (!impl->host) {
        library_down();
        if (error)
            *error = address ? "cannot use port " + std::to_string(address->port)
                             : std::string("cannot open a network connection");
        return nullptr;
    }
    // Limits ENet's incoming packet size to one message, and its data waiting to be fetched to two
    // messages.
    impl->host->maximumPacketSize = options.max_message;
    impl->host->maximumWaitingData = options.max_message * 2;
    return impl;
}
} // namespace

// The address is resolved before the library count is raised, so this failure leaves nothing to
// undo.
std::unique_ptr<NetHost> NetHost::listen(const NetAddress& address, const NetOptions& options,
                                         std::string* error) {
    ENetAddress bound{};
    if (!resolve(address, bound)) {
        if (error) *error = "unknown address " + address.host;
        return nullptr;
    }
    auto impl = make_host(&bound, options, error);
    if (!impl) return nullptr;
    return std::unique_ptr<NetHost>(new NetHost(std::move(impl)));
}

std::unique_ptr<NetHost> NetHost::client(const NetOptions& options, std::string* error) {
    auto impl = make_host(nullptr, options, error);
    if (!impl) return nullptr;
    return std::unique_ptr<NetHost>(new NetHost(std::move(impl)));
}

// Peers get up to 100 ms to acknowledge the goodbye. Only then is the host destroyed and the
// library count lowered.
NetHost::~NetHost() {
    close(100);
    enet_host_destroy(impl_->host);
    library_down();
}

// Returns the new peer's id at once, or -1. The connection is usable only once poll reports
// Connect for that id. An empty host is refused because there is no "any" address to join.
int NetHost::connect(const NetAddress& address) {
    ENetAddress to{};
    if (address.host.empty() || !resolve(address, to)) return -1;
    ENetPeer* p = enet_host_connect(impl_->host, &to, kNetChannels, 0);
    if (!p) return -1;
    impl_->watch(p);
    // A host started at the same moment may not listen yet: the first try is repeated after
    // kConnectRetryMs (then doubled), not after ENet's half second. Later round trips are
    // measured.
    p->roundTripTime = kConnectRetryMs;
    p->roundTripTimeVariance = 0;
    return impl_->id(p);
}

// Refuses (false) a peer that is not connected, a channel outside 0..kNetChannels-1, and bytes
// over max_message. Packets are reliable and wait until the next poll or flush. On success ENet
// owns the packet, which is why it is destroyed here only when enet_peer_send refuses it.
bool NetHost::send(int peer, int channel, std::span<const std::uint8_t> bytes) {
    ENetPeer* p = impl_->peer(peer);
    if (!p || p->state != ENET_PEER_STATE_CONNECTED || channel < 0 || channel >= kNetChannels ||
        bytes.size() > impl_->options.max_message)
        return false;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return false;
    if (enet_peer_send(p, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

// Every slot is tried. send skips slots that are not connected, and its results are ignored.
void NetHost::send_all(int channel, std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < impl_->host->peerCount; ++i)
        send(static_cast<int>(i), channel, bytes);
}

// Waits up to timeout_ms (a negative value counts as 0) for one event. No event, a service error
// or an event of another type gives nullopt. A received packet's bytes are copied out before the
// packet is freed.
std::optional<NetEvent> NetHost::poll(int timeout_ms) {
    ENetEvent e{};
    if (enet_host_service(impl_->host, &e, static_cast<enet_uint32>(std::max(0, timeout_ms))) <= 0)
        return std::nullopt;
    NetEvent out;
    out.peer = impl_->id(e.peer);
    switch (e.type) {
    case ENET_EVENT_TYPE_CONNECT:
        // Accepted incoming peers get the same time-outs as the ones this host connects to.
        impl_->watch(e.peer);
        out.kind = NetEventKind::Connect;
        break;
    case ENET_EVENT_TYPE_RECEIVE:
        out.kind = NetEventKind::Receive;
        out.channel = e.channelID;
        out.data.assign(e.packet->data, e.packet->data + e.packet->dataLength);
        enet_packet_destroy(e.packet);
        break;
    case ENET_EVENT_TYPE_DISCONNECT:
        // A peer that timed out, or was reset, arrives with data 0 and is told apart as Timeout.
        out.kind = e.data == kGoodbye ? NetEventKind::Disconnect : NetEventKind::Timeout;
        break;
    default:
        return std::nullopt;
    }
    return out;
}

// Sends everything queued without waiting for or dispatching events.
void NetHost::flush() {
    enet_host_flush(impl_->host);
}

// The goodbye goes out after the peer's queued messages. Its Disconnect event comes later through
// poll.
void NetHost::disconnect(int peer) {
    if (ENetPeer* p = impl_->peer(peer)) enet_peer_disconnect_later(p, kGoodbye);
}

// Resets the slot at once without telling the peer, which will see a time-out.
void NetHost::drop(int peer) {
    if (ENetPeer* p = impl_->peer(peer)) enet_peer_reset(p);
}

bool NetHost::connected(int peer) const {
    const ENetPeer* p = impl_->peer(peer);
    return p && p->state == ENET_PEER_STATE_CONNECTED;
}

std::uint16_t NetHost::port() const {
    return impl_->host->address.port;
}

// Connected peers are asked to leave and counted. Peers half-way through connecting or leaving are
// reset. The wait then services the host, throwing received packets away, until every counted peer
// has gone or wait_ms runs out. A wait_ms of 0 skips the wait.
void NetHost::close(int wait_ms) {
    ENetHost* host = impl_->host;
    int open = 0;
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& p = host->peers[i];
        if (p.state == ENET_PEER_STATE_CONNECTED) {
            enet_peer_disconnect_later(&p, kGoodbye);
            ++open;
        } else if (p.state != ENET_PEER_STATE_DISCONNECTED) {
            enet_peer_reset(&p);
        }
    }
    // Messages still queued go out first; the wait is bounded, whatever the peers do.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) break;
        ENetEvent e{};
        const int got = enet_host_service(host, &e, static_cast<enet_uint32>(left));
        // A service error ends the wait early. The forced goodbyes below still go out.
        if (got < 0) break;
        if (got == 0) continue;
        if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        if (e.type == ENET_EVENT_TYPE_DISCONNECT) --open;
    }
    // A peer that did not answer in time still hears the goodbye, unacknowledged, rather than
    // waiting out its time-out.
    for (std::size_t i = 0; i < host->peerCount; ++i)
        if (host->peers[i].state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_disconnect_now(&host->peers[i], kGoodbye);
}

// Does nothing until SDL video is up. Pumps the event queue and passes each event to take; events
// that take accepts are removed from SDL's queue. result_ is reset per step and set by take, so
// the last change wins: text then Return in one step gives Sent.
ChatTyping::Step ChatTyping::step() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return Step::Nothing;
    SDL_PumpEvents();
    result_ = Step::Nothing;
    // 0 takes an event out of the queue, 1 leaves it to the game.
    SDL_FilterEvents(
        [](void* self, SDL_Event* e) -> int {
            Event ereignis;
            if (e->type == SDL_TEXTINPUT) {
                ereignis.kind = Kind::Text;
                ereignis.text = e->text.text;
            } else if (e->type == SDL_KEYUP) {
                ereignis.kind = Kind::KeyUp;
            } else if (e->type == SDL_KEYDOWN && e->key.repeat == 0) {
                ereignis.kind = Kind::KeyDown;
                switch (e->key.keysym.scancode) {
                case SDL_SCANCODE_T:
                    // With Ctrl or Alt held, T does not open the chat and stays the game's.
                    // Shift+T still opens it.
                    if ((e->key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) == 0)
                        ereignis.key = TypedKey::Open;
                    break;
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER:
                    ereignis.key = TypedKey::Return;
                    break;
                case SDL_SCANCODE_ESCAPE:
                    ereignis.key = TypedKey::Escape;
                    break;
                case SDL_SCANCODE_BACKSPACE:
                    ereignis.key = TypedKey::Backspace;
                    break;
                default:
                    break;
                }
            }
            return static_cast<ChatTyping*>(self)->take(ereignis) ? 0 : 1;
        },
        this);
    return result_;
}

// While closed, only a press of the opening key is taken. skip_text_ swallows the text event that
// the same T press produces, so the line starts empty.
bool ChatTyping::take(const Event& e) {
    if (!open_) {
        if (e.kind != Kind::KeyDown || e.key != TypedKey::Open) return false;
        open_ = true;
        skip_text_ = true;
        text_.clear();
        result_ = Step::Changed;
        return true;
    }
    switch (e.kind) {
    case Kind::Other:
        return false;
    // Key releases are swallowed while typing, so the game never sees releases of keys it did not
    // see pressed.
    case Kind::KeyUp:
        return true;
    case Kind::Text:
        if (skip_text_) {
            skip_text_ = false;
        } else if (text_.size() + e.text.size() <= max_bytes_) {
            text_ += e.text;
            result_ = Step::Changed;
        }
        return true;
    case Kind::KeyDown:
        break;
    }
    // Any further key press means the opening T's text is no longer expected, so later text
    // counts.
    skip_text_ = false;
    switch (e.key) {
    case TypedKey::Return:
        // Return closes the line and keeps text_ for the caller to read.
        open_ = false;
        result_ = Step::Sent;
        break;
    case TypedKey::Escape:
        open_ = false;
        text_.clear();
        result_ = Step::Dropped;
        break;
    case TypedKey::Backspace:
        // A whole letter: its UTF-8 continuation bytes go with it.
        while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80)
            text_.pop_back();
        // For "é" (bytes C3 A9) the loop removes A9 and this line removes C3. On an empty line
        // this removes nothing, yet it still reports Changed.
        if (!text_.empty()) text_.pop_back();
        result_ = Step::Changed;
        break;
    // Other key presses are swallowed while typing. Their letters arrive as Text events.
    default:
        break;
    }
    return true;
}

} // namespace tk::platform
