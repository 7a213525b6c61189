#include "net/lockstep.h"

#include "net/lockstep_detail.h"

#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/translate.h"
#include "net/checksum.h"

#include <csignal>
#include <cstdio>
#include <random>

namespace tk::net {

using namespace lockstep_detail;

namespace {

constexpr int kChannel = 0;
// Own checksums kept for machines that lag behind; older ones are dropped.
constexpr std::size_t kKeptChecksums = 1u << 20;

// The rejoin token of the last join, kept in the user folder as "ADDRESS:PORT TOKEN" so that
// a plain --join of the same address finds it after a crash.
std::string token_datei() {
    return benutzerordner() + "netz_token.txt";
}

std::string adresse_text(const platform::NetAddress& a) {
    return a.host + ":" + std::to_string(a.port);
}

std::uint64_t gemerkte_marke(const platform::NetAddress& a) {
    const auto zeilen = platform::read_lines(token_datei());
    if (!zeilen || zeilen->empty()) return 0;
    const std::string& z = zeilen->front();
    const auto leer = z.find(' ');
    if (leer == std::string::npos || z.substr(0, leer) != adresse_text(a)) return 0;
    return parse_token(std::string_view(z).substr(leer + 1)).value_or(0);
}

} // namespace

Lockstep::Lockstep(LockstepOptions options, std::unique_ptr<platform::NetHost> net, int seat)
    : options_(std::move(options)), net_(std::move(net)), seat_(seat) {
    peer_of_.fill(-1);
    waiting_peer_.fill(-1);
    horizon_.fill(-1);
    playing_[static_cast<std::size_t>(seat)] = true;
    // The battle starts here on every machine: inputs are numbered from 0, and a window's
    // battle runs on a clock that its frames' cost cannot change.
    platform::restart_poll_count();
    platform::clock_in_step(true);
}

Lockstep::~Lockstep() {
    platform::set_input_hook(nullptr);
    platform::clock_hurry(false);
    platform::clock_in_step(false);
}

std::unique_ptr<Lockstep> Lockstep::host(const LockstepOptions& options, const BattleSetup& setup,
                                         std::string* error) {
    platform::NetOptions net_options;
    net_options.timeout_ms = options.timeout_ms;
    // A connection beyond the three guests', so that a fifth machine hears why it is refused.
    net_options.max_peers = kSeats;
    auto net = platform::NetHost::listen(options.address, net_options, error);
    if (!net) return nullptr;
    std::unique_ptr<Lockstep> ls(new Lockstep(options, std::move(net), 0));
    ls->is_host_ = true;
    ls->seats_ = std::make_unique<Seats>(options.versions, std::random_device{}());
    ls->setup_ = setup;
    say(translate("(warte auf Mitspieler an Port|waiting for players on port) ") +
        std::to_string(ls->net_->port()));
    // Joining takes people a while; the wait is bounded all the same.
    const long long ende = platform::wall_ms() + 6LL * options.timeout_ms;
    auto beigetreten = [&] {
        int n = 0;
        for (int s = 1; s < kSeats; ++s)
            n += ls->playing_[static_cast<std::size_t>(s)] ? 1 : 0;
        return n;
    };
    while (beigetreten() < options.players - 1 && platform::wall_ms() < ende) {
        if (auto e = ls->net_->poll(20)) ls->handle(*e);
    }
    if (beigetreten() < options.players - 1) {
        if (error) *error = translate("(nicht alle Mitspieler kamen|not every player joined)");
        return nullptr;
    }
    ls->send_out(setup);
    ls->net_->flush();
    return ls;
}

std::unique_ptr<Lockstep> Lockstep::join(const LockstepOptions& options, BattleSetup* setup,
                                         std::string* error) {
    platform::NetOptions net_options;
    net_options.max_peers = 1;
    net_options.timeout_ms = options.timeout_ms;
    auto net = platform::NetHost::client(net_options, error);
    if (!net) return nullptr;
    const int peer = net->connect(options.address);
    auto fail = [&](const std::string& text) -> std::unique_ptr<Lockstep> {
        if (error) *error = text;
        return nullptr;
    };
    if (peer < 0)
        return fail(translate("(Adresse unbekannt|unknown address) ") + options.address.host);
    const long long ende = platform::wall_ms() + 2LL * options.timeout_ms;
    bool verbunden = false;
    std::optional<int> seat;
    std::uint64_t token = 0;
    const std::uint64_t marke =
        options.rejoin_token != 0 ? options.rejoin_token : gemerkte_marke(options.address);
    bool zurueck = false; // the host gave the seat of our token back
    while (platform::wall_ms() < ende) {
        auto e = net->poll(20);
        if (!e) continue;
        if (e->kind == platform::NetEventKind::Connect && !verbunden) {
            verbunden = true;
            const auto bytes = encode(hello(options.versions, marke));
            net->send(peer, kChannel, bytes);
            continue;
        }
        if (e->kind != platform::NetEventKind::Receive)
            return fail(translate("(keine Verbindung zu|no connection to) ") +
                        options.address.host + ":" + std::to_string(options.address.port));
        const ReadResult r = read_message(e->data);
        if (!r.message)
            return fail(translate("(unlesbare Antwort|unreadable answer): ") + r.refusal);
        if (const auto* ref = std::get_if<Refusal>(&*r.message))
            return fail(translate("(abgelehnt|refused): " + ref->text));
        if (const auto* grant = std::get_if<SeatGrant>(&*r.message)) {
            seat = grant->seat;
            zurueck = marke != 0 && grant->rejoin_token == marke;
            token = grant->rejoin_token;
            platform::write_lines(token_datei(),
                                  {adresse_text(options.address) + " " + token_text(token)});
            say(translate("(Rückkehrmarke|rejoin token): ") + token_text(token));
            continue;
        }
        if (const auto* s = std::get_if<BattleSetup>(&*r.message); s && seat) {
            *setup = *s;
            std::unique_ptr<Lockstep> ls(new Lockstep(options, std::move(net), *seat));
            ls->host_peer_ = peer;
            ls->playing_[0] = true;
            // The seats played on machines of their own; the host plays the others.
            for (int i = 1; i < kSeats; ++i)
                ls->playing_[static_cast<std::size_t>(i)] = i < s->machines;
            ls->playing_[static_cast<std::size_t>(*seat)] = true;
            ls->token_ = token;
            if (zurueck && !ls->catch_up(error)) return nullptr;
            return ls;
        }
    }
    return fail(translate("(keine Antwort von|no answer from) ") + options.address.host + ":" +
                std::to_string(options.address.port));
}

int Lockstep::player_of_poll() const {
    // Before the battle, and between turns, the input is player 1's.
    if (G.n < 0 || G.n > G.maxrobG || G.n >= kRobotSlots) return 0;
    const int spieler = G.spieler[static_cast<std::size_t>(G.n)];
    return spieler < 0 || spieler >= kSeats ? 0 : spieler;
}

bool Lockstep::nur_computer(int spieler) const {
    // A person's robot on automove (comp -1) may still be given orders: it counts as a person's.
    for (int r = 0; r <= letzter_robot(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (G.spieler[i] == spieler && G.comp[i] >= -98) return false;
    }
    return true;
}

int Lockstep::owner_of_poll() const {
    // A seat nobody joined is played at the host's machine.
    const int spieler = player_of_poll();
    return playing_[static_cast<std::size_t>(spieler)] ? spieler : 0;
}

std::optional<std::vector<std::string>> Lockstep::poll_begin(std::uint64_t poll,
                                                             platform::PollKind) {
    poll_ = poll;
    taken_.clear();
    chat_tippen();
    if (platform::wall_ms() - last_flush_ms_ >= 2) flush();
    if (options_.desync_at >= 0 && poll == static_cast<std::uint64_t>(options_.desync_at)) {
        G.temp[0] += 1; // the test switch: this machine's battle goes its own way
        value_stale_ = true;
    }
    if (options_.stall_at >= 0 && poll == static_cast<std::uint64_t>(options_.stall_at)) {
        flush();
        net_->flush();
        std::raise(SIGSTOP);
    }
    // A decision: an input played, a step of the clock, another robot's turn.
    const bool entscheidung = value_stale_ || G.zeitnowG != value_clock_ || G.n != value_n_;
    if (entscheidung) {
        value_ = state_checksum(G);
        value_clock_ = G.zeitnowG;
        value_n_ = G.n;
        value_stale_ = false;
    }
    recomputed_ = entscheidung;
    ours_[poll] = {value_, G.zeitnowG};
    if (ours_.size() > kKeptChecksums) ours_.erase(ours_.begin());
    if (auto it = theirs_.find(poll); it != theirs_.end()) {
        const auto waiting = std::move(it->second);
        theirs_.erase(it);
        for (const auto& [seat, value] : waiting)
            compare(poll, seat, value);
    }
    if (!is_host_ && static_cast<long long>(poll) >= present_) host_abwarten(poll);
    take_overs_due();
    player_ = player_of_poll();
    if (static_cast<long long>(poll) < present_) {
        // Coming back: the battle so far, as it was played, without waiting for anybody.
        local_ = false;
        std::vector<std::string> lines;
        if (auto it = replay_.find(poll); it != replay_.end()) {
            lines = std::move(it->second);
            replay_.erase(it);
        }
        for (const std::string& line : lines)
            stream_line(poll, player_, line);
        if (!lines.empty()) value_stale_ = true;
        if (static_cast<long long>(poll) + 1 == present_) {
            platform::clock_hurry(false);
            say(translate("(aufgeholt bis Eingabe|caught up to input) ") +
                std::to_string(present_));
        }
        return lines;
    }
    // The computer decides alike on every machine: nobody's input is read, nobody waits.
    if (nur_computer(player_)) {
        local_ = false;
        return std::vector<std::string>{};
    }
    int owner = owner_of_poll();
    local_ = owner == seat_;
    if (local_) return std::nullopt;
    if (horizon_[static_cast<std::size_t>(owner)] < static_cast<long long>(poll)) {
        // The others may wait for this machine too: they get all it has done first.
        if (last_sent_ < last_done_) send_checksum(static_cast<std::uint64_t>(last_done_));
        flush();
    }
    const long long start = platform::wall_ms();
    long long letzte = start;
    long long gesehen = horizon_[static_cast<std::size_t>(owner)];
    bool gemeldet = false;
    for (;;) {
        // A seat taken over while this machine waits for it: the host reads the poll now.
        const int jetzt_owner = owner_of_poll();
        if (jetzt_owner != owner) {
            owner = jetzt_owner;
            gesehen = horizon_[static_cast<std::size_t>(owner)];
            letzte = platform::wall_ms();
            gemeldet = false;
        }
        if (owner == seat_) {
            local_ = true;
            return std::nullopt;
        }
        const auto o = static_cast<std::size_t>(owner);
        if (horizon_[o] >= static_cast<long long>(poll)) break;
        service(5);
        take_overs_due();
        const long long jetzt = platform::wall_ms();
        if (horizon_[o] != gesehen) {
            gesehen = horizon_[o];
            letzte = jetzt;
        }
        if (!gemeldet && jetzt - start > 1000) {
            say(translate("(warte auf|waiting for) ") + spieler_text(owner));
            gemeldet = true;
        }
        if (jetzt - letzte > options_.timeout_ms) {
            if (is_host_ || owner == 0) {
                seat_gone(owner, true);
            } else if (!silent_[o]) {
                // The host decides who takes a silent seat over; the wait for that is bounded.
                say(spieler_text(owner) + translate("( antwortet nicht| is silent)"));
                silent_[o] = true;
            } else if (jetzt - letzte > 4LL * options_.timeout_ms) {
                stop(kNetworkExit, spieler_text(owner) + translate("( fehlt| is missing)"));
            }
        }
    }
    std::vector<std::string> lines;
    if (auto it = inputs_.find({poll, static_cast<int>(owner)}); it != inputs_.end()) {
        lines = std::move(it->second);
        inputs_.erase(it);
    }
    for (const std::string& line : lines)
        stream_line(poll, player_, line);
    if (!lines.empty()) value_stale_ = true;
    return lines;
}

void Lockstep::consumed(const std::string& line) {
    if (local_) taken_.push_back(line);
}

void Lockstep::poll_end() {
    if (stopping_) return;
    if (local_) {
        for (const std::string& line : taken_) {
            const auto event = parse_input_line(line);
            if (!event) continue;
            send_out(Input{static_cast<std::uint8_t>(seat_), static_cast<std::uint32_t>(poll_),
                           static_cast<std::uint32_t>(poll_), *event});
            stream_line(poll_, player_, line);
        }
        if (!taken_.empty()) value_stale_ = true;
    }
    last_done_ = static_cast<long long>(poll_);
    // A checksum after each decision, and after the inputs a poll of this machine took; the
    // others also learn from it that they have all of its inputs up to here.
    if (recomputed_ || (local_ && !taken_.empty())) send_checksum(poll_);
    // Sending only: what comes in is read at the next poll, outside this destructor's call.
    // The others wait at this machine's polls for what it took there, so those go out at once.
    if (local_ || platform::wall_ms() - last_flush_ms_ >= 2) {
        if (last_sent_ < last_done_) send_checksum(poll_);
        net_->flush();
        last_flush_ms_ = platform::wall_ms();
    }
}

void Lockstep::host_abwarten(std::uint64_t poll) {
    if (horizon_[0] + kVorlauf >= static_cast<long long>(poll)) return;
    flush();
    long long letzte = platform::wall_ms();
    long long gesehen = horizon_[0];
    while (horizon_[0] + kVorlauf < static_cast<long long>(poll)) {
        service(5);
        const long long jetzt = platform::wall_ms();
        if (horizon_[0] != gesehen) {
            gesehen = horizon_[0];
            letzte = jetzt;
        }
        if (jetzt - letzte > 4LL * options_.timeout_ms)
            stop(kNetworkExit, spieler_text(0) + translate("( fehlt| is missing)"));
    }
}

void Lockstep::send_checksum(std::uint64_t poll) {
    const auto it = ours_.find(poll);
    if (it == ours_.end()) return;
    send_out(Checksum{static_cast<std::uint32_t>(poll), it->second.second, it->second.first,
                      static_cast<std::uint8_t>(seat_)});
    last_sent_ = static_cast<long long>(poll);
}

void Lockstep::flush() {
    if (last_sent_ < last_done_) send_checksum(static_cast<std::uint64_t>(last_done_));
    service(0);
    last_flush_ms_ = platform::wall_ms();
}

void Lockstep::service(int wait_ms) {
    // Bounded: a flood of messages cannot hold the battle here.
    for (int i = 0; i < 4096; ++i) {
        auto e = net_->poll(i == 0 ? wait_ms : 0);
        if (!e) return;
        handle(*e);
    }
}

void Lockstep::handle(const platform::NetEvent& e) {
    using K = platform::NetEventKind;
    if (e.kind == K::Connect) return; // it says Hello next
    if (e.kind == K::Disconnect || e.kind == K::Timeout) {
        if (!is_host_) {
            host_gone_ = true;
            if (!stopping_ && !ending_)
                stop(kNetworkExit,
                     translate(
                         "(der Gastgeber hat die Schlacht verlassen|the host left the battle)"));
            return;
        }
        const auto seat = seats_->seat_of(e.peer);
        seats_->leave(e.peer);
        if (seat && waiting_peer_[static_cast<std::size_t>(*seat)] == e.peer) {
            waiting_peer_[static_cast<std::size_t>(*seat)] = -1;
            return;
        }
        if (seat) {
            peer_of_[static_cast<std::size_t>(*seat)] = -1;
            if (!done_[static_cast<std::size_t>(*seat)]) seat_gone(*seat, e.kind == K::Timeout);
        }
        return;
    }
    const ReadResult r = read_message(e.data);
    if (!r.message) {
        say("Netzwerk: Nachricht abgelehnt: " + r.refusal);
        send_to(e.peer, Refusal{RefusalReason::BadMessage, r.refusal});
        return;
    }
    handle_message(e.peer, *r.message);
}

void Lockstep::handle_message(int peer, const Message& m) {
    const auto refuse = [&](const Refusal& ref) {
        say("Netzwerk: " + translate(ref.text));
        send_to(peer, ref);
    };
    if (const auto* h = std::get_if<Hello>(&m)) {
        if (!is_host_) return;
        // Under way, a new machine is refused; with every seat taken, as a fifth seat. Only a
        // machine with its token comes back into its seat.
        bool voll = true;
        for (int seat = 1; seat < kSeats; ++seat)
            voll = voll && seats_->taken(seat);
        const bool unterwegs = poll_ > 0 || !ours_.empty();
        Hello gruss = *h;
        if (!unterwegs) gruss.rejoin_token = 0; // a token of an earlier battle: a new player
        if (unterwegs && (gruss.rejoin_token == 0 ? !voll : stopping_ || ending_)) {
            refuse(Refusal{RefusalReason::Full,
                           translate("(die Schlacht läuft schon|the battle is under way)")});
            net_->disconnect(peer);
            return;
        }
        const Seats::Decision d = seats_->join(peer, gruss);
        send_to(peer, d.answer);
        if (d.seat && d.rejoined) return rejoined(peer, *d.seat);
        if (d.seat) {
            peer_of_[static_cast<std::size_t>(*d.seat)] = peer;
            playing_[static_cast<std::size_t>(*d.seat)] = true;
            say(spieler_text(*d.seat) + translate("( ist beigetreten| has joined)"));
        } else {
            if (const auto* ref = std::get_if<Refusal>(&d.answer)) say(translate(ref->text));
            net_->disconnect(peer);
        }
        return;
    }
    if (const auto* in = std::get_if<Input>(&m)) {
        if (is_host_) {
            if (auto ref = seats_->check_input(peer, *in)) return refuse(*ref);
        }
        if (in->decision >= poll_ || ours_.empty())
            inputs_[{in->decision, in->seat}].push_back(input_line(in->event));
        if (is_host_) send_out(m, peer);
        return;
    }
    if (const auto* c = std::get_if<Checksum>(&m)) {
        if (is_host_ && seats_->seat_of(peer) != std::optional<int>(c->seat))
            return refuse(Refusal{RefusalReason::WrongSeat,
                                  "checksum for seat " + std::to_string(c->seat + 1)});
        auto& h = horizon_[c->seat];
        if (static_cast<long long>(c->decision) > h) h = c->decision;
        if (!stopping_ || ending_) compare(c->decision, c->seat, c->value);
        if (is_host_) send_out(m, peer);
        return;
    }
    if (const auto* t = std::get_if<TakeOver>(&m); t && !is_host_) {
        // The host never hands this machine's own seat to the computer while it plays along.
        if (t->seat != 0 && (!t->computer || t->seat != seat_))
            hand_overs_.insert({t->decision, {t->seat, t->computer}});
        return;
    }
    if (const auto* r = std::get_if<Replay>(&m); r && !is_host_ && !caught_up_) {
        if (r->kind == ReplayKind::Input)
            replay_[r->decision].push_back(input_line(r->event));
        else
            hand_overs_.insert({r->decision, {r->seat, r->kind == ReplayKind::TakeOver}});
        return;
    }
    if (const auto* c = std::get_if<CatchUp>(&m); c && !is_host_ && !caught_up_) {
        caught_up_ = true;
        present_ = c->present;
        for (std::size_t s = 0; s < kSeats; ++s)
            horizon_[s] = std::max(horizon_[s], static_cast<long long>(c->horizon[s]));
        // The replay runs without waits; the rest of the battle at its pace.
        if (present_ > 0) platform::clock_hurry(true);
        return;
    }
    if (const auto* ch = std::get_if<Chat>(&m)) {
        if (!is_host_) return chat_zeigen(*ch);
        if (auto ref = seats_->check_chat(peer, *ch)) return refuse(*ref);
        // The host names the sender by its connection, whatever the line says.
        Chat weiter{static_cast<std::uint8_t>(*seats_->seat_of(peer)), ch->text};
        send_out(weiter, peer);
        return chat_zeigen(weiter);
    }
    if (const auto* end = std::get_if<End>(&m)) {
        if (is_host_) {
            if (const auto seat = seats_->seat_of(peer))
                done_[static_cast<std::size_t>(*seat)] = true;
        } else if (end->reason == EndReason::HostLeaves && !stopping_) {
            stop(kNetworkExit,
                 translate("(der Gastgeber hat die Schlacht verlassen|the host left the battle)"));
        }
        return;
    }
    if (const auto* o = std::get_if<OutOfSync>(&m)) {
        if (is_host_) send_out(m, peer);
        if (!stopping_ || ending_)
            out_of_sync(o->decision, o->clock, o->seat, o->expected, o->got, false);
        return;
    }
    if (const auto* ref = std::get_if<Refusal>(&m)) {
        // A peer's text is shown as it came: only the host's own texts are translated.
        say("Netzwerk: " +
            (is_host_ ? "refused: " + ref->text : translate("(abgelehnt|refused): " + ref->text)));
        return;
    }
    if (other_) {
        const int from = is_host_ ? seats_->seat_of(peer).value_or(-1) : 0;
        if (from >= 0 && other_(from, m)) return;
    }
    if (is_host_) refuse(Refusal{RefusalReason::BadMessage, "unexpected message"});
}

void Lockstep::send_to_seat(int seat, const Message& m) {
    if (!is_host_) return send_to(host_peer_, m);
    if (seat > 0 && seat < kSeats) send_to(peer_of_[static_cast<std::size_t>(seat)], m);
}

void Lockstep::pump(int wait_ms) {
    service(wait_ms);
    net_->flush();
}

void Lockstep::send_to(int peer, const Message& m) {
    if (peer < 0) return;
    const auto bytes = encode(m);
    net_->send(peer, kChannel, bytes);
}

void Lockstep::send_out(const Message& m, int except_peer) {
    const auto bytes = encode(m);
    if (!is_host_) {
        net_->send(host_peer_, kChannel, bytes);
        return;
    }
    for (int s = 1; s < kSeats; ++s) {
        const int p = peer_of_[static_cast<std::size_t>(s)];
        if (p >= 0 && p != except_peer) net_->send(p, kChannel, bytes);
    }
}

void Lockstep::compare(std::uint64_t poll, int seat, std::uint64_t value) {
    const auto it = ours_.find(poll);
    if (it == ours_.end()) {
        if (ours_.empty() || poll > ours_.rbegin()->first) theirs_[poll].push_back({seat, value});
        return;
    }
    if (it->second.first != value)
        out_of_sync(poll, it->second.second, seat, it->second.first, value, true);
}

void Lockstep::out_of_sync(std::uint64_t poll, int clock, int seat, std::uint64_t expected,
                           std::uint64_t got, bool tell_others) {
    stopping_ = true;
    platform::set_input_hook(nullptr);
    if (tell_others)
        send_out(OutOfSync{static_cast<std::uint32_t>(poll), clock, static_cast<std::uint8_t>(seat),
                           expected, got});
    const std::string grund = "out of sync at clock " + std::to_string(clock);
    say(grund + " (" + translate("(Eingabe|input) ") + std::to_string(poll) + ", " +
        spieler_text(seat) + ")");
    const std::string stamm = benutzerordner() + "out_of_sync_" + translate("(spieler|player)") +
                              std::to_string(seat_ + 1);
    if (write_state_ && !write_state_(stamm + ".json")) say("cannot write " + stamm + ".json");
    if (!write_stream(stamm + "_inputs.txt")) say("cannot write " + stamm + "_inputs.txt");
    net_->close(500);
    programm_beenden(kOutOfSyncExit, grund);
}

void Lockstep::stop(int code, const std::string& reason) {
    stopping_ = true;
    platform::set_input_hook(nullptr);
    say(reason);
    net_->close(200);
    programm_beenden(code, reason);
}

void Lockstep::battle_over() {
    if (stopping_) return;
    platform::set_input_hook(nullptr);
    if (last_sent_ < last_done_) send_checksum(static_cast<std::uint64_t>(last_done_));
    done_[static_cast<std::size_t>(seat_)] = true;
    // Checksums are compared as they come, so the last ones may still be on the way: a guest's
    // End follows its last checksum, and the guests stay until the host has compared them all
    // and says goodbye. A mismatch found meanwhile still stops every machine.
    ending_ = true;
    send_out(End{EndReason::BattleOver, G.gewinner});
    net_->flush();
    if (!is_host_) platform::delete_file(token_datei()); // nothing to come back to
    const long long ende = platform::wall_ms() + options_.timeout_ms;
    auto alle_fertig = [&] {
        if (!is_host_) return host_gone_; // the host says goodbye when every guest is done
        for (int s = 1; s < kSeats; ++s) {
            const auto i = static_cast<std::size_t>(s);
            if (peer_of_[i] >= 0 && !done_[i]) return false;
        }
        return true;
    };
    while (!alle_fertig() && platform::wall_ms() < ende) {
        if (auto e = net_->poll(20)) handle(*e);
    }
    stopping_ = true;
    net_->close(500);
}

void Lockstep::stream_line(std::uint64_t poll, int seat, const std::string& line, ReplayKind kind) {
    stream_.push_back(std::to_string(poll) + " " + std::to_string(seat + 1) + " " +
                      std::to_string(platform::elapsed_ms()) + " " + line);
    Replay r{static_cast<std::uint32_t>(poll), static_cast<std::uint8_t>(seat), kind, {}};
    if (kind == ReplayKind::Input) {
        const auto e = parse_input_line(line);
        if (!e) return;
        r.event = *e;
    }
    played_.push_back(r);
}

bool Lockstep::write_stream(const std::string& path) const {
    std::vector<std::string> lines{"# poll player clock input"};
    lines.insert(lines.end(), stream_.begin(), stream_.end());
    return platform::write_lines(path, lines);
}

} // namespace tk::net
