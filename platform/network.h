#pragma once
// The network: ENet hosts behind a small interface. Nothing else of the game talks to ENet.
// Messages are byte strings sent reliably and in order on a channel; what they mean is net/'s.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk::platform {

// The port a game is hosted on when none is given (UDP; the one to open in a firewall).
inline constexpr std::uint16_t kDefaultPort = 7353;
// A peer that acknowledges nothing for this long is dropped and reported as timed out.
inline constexpr int kPeerTimeoutMs = 10000;
inline constexpr int kNetChannels = 2;

struct NetAddress {
    std::string host; // numeric or a name; "" = every local address (hosting only)
    std::uint16_t port = kDefaultPort;
    friend bool operator==(const NetAddress&, const NetAddress&) = default;
};
// "[ADDRESS:]PORT" for hosting (`--host`), "ADDRESS:PORT" for joining (`--join`): nullopt when
// the text is not of that form or the port is not 1..65535.
std::optional<NetAddress> host_address(std::string_view text);
std::optional<NetAddress> join_address(std::string_view text);

enum class NetEventKind {
    Connect,    // a peer is connected (the one we called, or one that called us)
    Receive,    // a message came from a peer
    Disconnect, // a peer closed the connection
    Timeout,    // a peer went silent, or a connection attempt found nobody
};

struct NetEvent {
    NetEventKind kind = NetEventKind::Receive;
    int peer = -1;                  // the same number for a peer as long as it is connected
    int channel = 0;                // Receive only
    std::vector<std::uint8_t> data; // Receive only
};

struct NetOptions {
    int max_peers = 3;               // connections at once (a client needs 1)
    int timeout_ms = kPeerTimeoutMs; // silence after which a peer is dropped
    // Larger messages are refused by ENet before they are put together, so a peer cannot make
    // us hold more than this per message.
    std::size_t max_message = 4u << 20;
};

// One ENet host: a server bound to a port, or a client with an ephemeral port. Closing it (or
// destroying it) says goodbye to every peer first, so they see a Disconnect, not a Timeout.
class NetHost {
  public:
    // A host that others join, bound to address.host (or every address) and address.port.
    // nullptr with *error set when the port cannot be bound.
    static std::unique_ptr<NetHost> listen(const NetAddress& address, const NetOptions& options,
                                           std::string* error = nullptr);
    // A host that joins others.
    static std::unique_ptr<NetHost> client(const NetOptions& options, std::string* error = nullptr);
    ~NetHost();
    NetHost(const NetHost&) = delete;
    NetHost& operator=(const NetHost&) = delete;

    // Starts a connection; its Connect (or Timeout) event comes from poll(). The peer number,
    // or -1 when the address cannot be resolved or no slot is free.
    int connect(const NetAddress& address);
    // Queues a message to one peer or to every connected peer; sent at the next poll or flush.
    bool send(int peer, int channel, std::span<const std::uint8_t> bytes);
    void send_all(int channel, std::span<const std::uint8_t> bytes);
    // Waits at most timeout_ms (0: only looks) for one event; sends what is queued meanwhile.
    // While events that came in are still waiting, it hands the next one over without reading
    // or sending anything: a caller takes them all before it waits on anything else.
    std::optional<NetEvent> poll(int timeout_ms);
    void flush();
    // Closes the connection to one peer politely; its Disconnect event follows from poll().
    void disconnect(int peer);
    // Drops a peer at once, without telling it (it times out on its side).
    void drop(int peer);
    // Says goodbye to every peer and waits at most wait_ms for their acknowledgements.
    void close(int wait_ms = 200);
    bool connected(int peer) const;
    std::uint16_t port() const; // the bound port (of a client: its ephemeral port)

    struct Impl; // ENet's host, seen only by network.cpp

  private:
    explicit NetHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The chat line of a network battle, typed beside the battle's input: while it is open, the
// window's key and text events are taken from its queue before the game reads them, so they
// never become inputs of the battle. T opens it; Return sends, Escape drops it, Backspace takes
// the last letter back. Without a window nothing is typed.
class ChatTyping {
  public:
    enum class Step { Nothing, Changed, Sent, Dropped };
    explicit ChatTyping(std::size_t max_bytes) : max_bytes_(max_bytes) {}
    // Reads the events waiting in the window's queue.
    Step step();
    bool open() const { return open_; }
    const std::string& text() const { return text_; } // typed so far, or the line sent

    // One event of the window, as step() hands it on: whether the chat line takes it.
    enum class Kind { KeyDown, KeyUp, Text, Other };
    enum class TypedKey { Open, Return, Escape, Backspace, Other };
    struct Event {
        Kind kind = Kind::Other;
        TypedKey key = TypedKey::Other; // KeyDown
        std::string_view text;          // Text
    };
    bool take(const Event& e);
    Step result() const { return result_; }

  private:
    std::size_t max_bytes_;
    bool open_ = false;
    bool skip_text_ = false; // the text of the key that opened the line
    std::string text_;
    Step result_ = Step::Nothing;
};

} // namespace tk::platform
