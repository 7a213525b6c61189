// Network battles in lockstep: several processes of the real program on 127.0.0.1. Every wait is
// bounded: a process that does not end in time is killed and the test fails.
#include "e2e_support.h"
#include "net/checksum.h"
#include "net/input_line.h"
#include "net/messages.h"
#include "net/seats.h"
#include "platform/network.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tk::test {
namespace {

using namespace std::chrono_literals;

const std::string kHumanBattle =
    std::string(TESSAROK_SOURCE_DIR) + "/tests/scripts/human_battle.txt";

std::vector<std::string> basis(const std::string& daten, const std::string& dump,
                               const std::string& timeout_ms = "3000") {
    return {"--headless",   "--fast", "--lang",        "en",      "--data", daten,
            "--dump-state", dump,     "--net-timeout", timeout_ms};
}

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Two human robots: the Hammer (player 1) and the Hawk (player 2), as in the e2e battle.
std::string zwei_spieler_ordner() {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 2, {{"Hammer", 0, 10, 20, 0, 0}, {"Hawk", 180, 14, 20, 0, 1}});
    return d;
}

// Cuts a script per player out of the inputs a battle played ("poll player clock input"): each
// input waits from the same player's previous one, so it comes at the same clock.
std::map<int, std::string> skripte_je_spieler(const std::string& eingaben,
                                              const std::string& ordner) {
    std::map<int, std::vector<std::string>> zeilen;
    std::map<int, long long> zuletzt;
    std::istringstream in(datei_lesen(eingaben));
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::istringstream z(zeile);
        long long poll = 0, uhr = 0;
        int spieler = 0;
        z >> poll >> spieler >> uhr;
        std::string eingabe;
        std::getline(z >> std::ws, eingabe);
        if (eingabe.rfind("button", 0) == 0) {
            zeilen[spieler].push_back(eingabe); // answers are taken in their order, not by clock
            continue;
        }
        if (uhr > zuletzt[spieler])
            zeilen[spieler].push_back("wait " + std::to_string(uhr - zuletzt[spieler]));
        zuletzt[spieler] = uhr;
        zeilen[spieler].push_back(eingabe);
    }
    std::map<int, std::string> pfade;
    for (int s = 1; s <= 4; ++s) {
        pfade[s] = ordner + "player" + std::to_string(s) + ".txt";
        std::ofstream f(pfade[s]);
        for (const auto& l : zeilen[s])
            f << l << "\n";
    }
    return pfade;
}

struct Lauf {
    pid_t pid;
    std::string daten, dump, fehler;
};

// Waits (bounded) until a process's stderr file holds the text.
bool steht_in(const std::string& datei, const std::string& text,
              std::chrono::milliseconds frist = 30s) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (std::chrono::steady_clock::now() < ende) {
        if (datei_lesen(datei).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

int warten(const Lauf& l) {
    return ende_abwarten(l.pid, 120s);
}

// The reference: the battle on one machine, and a host alone, which plays every seat itself
// and writes which player took each input.
class NetLockstep : public ::testing::Test {
  protected:
    void SetUp() override {
        d_ = zwei_spieler_ordner();
        ASSERT_EQ(spiel_starten(plus(basis(d_, d_ + "ref.json"),
                                     {"--seed", "1", "--scenario", "2", "--script", kHumanBattle}),
                                180),
                  0);
        ref_ = datei_lesen(d_ + "ref.json");
        ASSERT_FALSE(ref_.empty());
    }
    // A script per player, cut from the inputs a host alone played.
    std::map<int, std::string> skripte_von_host_allein() {
        if (spiel_starten(plus(basis(d_, d_ + "solo.json"),
                               {"--seed", "1", "--scenario", "2", "--script", kHumanBattle,
                                "--host", "127.0.0.1:" + freier_port(), "--players", "1",
                                "--net-inputs", d_ + "inputs.txt"}),
                          180) != 0)
            return {};
        return skripte_je_spieler(d_ + "inputs.txt", d_);
    }
    std::string d_, ref_;
};

TEST_F(NetLockstep, AHostAloneTakesTheSameCourseAsOneMachine) {
    ASSERT_EQ(spiel_starten(plus(basis(d_, d_ + "solo.json"),
                                 {"--seed", "1", "--scenario", "2", "--script", kHumanBattle,
                                  "--host", "127.0.0.1:" + freier_port(), "--players", "1",
                                  "--net-inputs", d_ + "inputs.txt"}),
                            180),
              0);
    EXPECT_EQ(datei_lesen(d_ + "solo.json"), ref_);
    // Both players' inputs were played, each owned by the player of the robot in turn.
    const std::string eingaben = datei_lesen(d_ + "inputs.txt");
    EXPECT_NE(eingaben.find(" 1 "), std::string::npos);
    EXPECT_NE(eingaben.find(" 2 "), std::string::npos);
}

// Each machine has only its own player's script; the other's inputs come over the network.
TEST_F(NetLockstep, TwoMachinesEndAlikeAndLikeOneMachineFedTheMergedRecord) {
    const auto skripte = skripte_von_host_allein();
    ASSERT_FALSE(skripte.empty());

    const std::string p = freier_port();
    Lauf host{0, d_, d_ + "host.json", d_ + "host.err"};
    host.pid = spiel_mit_fehlerdatei(
        plus(basis(d_, host.dump),
             {"--seed", "1", "--scenario", "2", "--script", skripte.at(1), "--host",
              "127.0.0.1:" + p, "--players", "2", "--record", d_ + "merged.txt"}),
        host.fehler);
    const std::string d2 = datenordner_mit_landschaft(); // no scenario: the host sends it
    Lauf gast{0, d2, d2 + "guest.json", d2 + "guest.err"};
    gast.pid = spiel_mit_fehlerdatei(
        plus(basis(d2, gast.dump),
             {"--scenario", "2", "--script", skripte.at(2), "--join", "127.0.0.1:" + p}),
        gast.fehler);
    EXPECT_EQ(warten(host), 0) << datei_lesen(host.fehler);
    EXPECT_EQ(warten(gast), 0) << datei_lesen(gast.fehler);
    EXPECT_EQ(datei_lesen(host.dump), ref_);
    EXPECT_EQ(datei_lesen(gast.dump), ref_);

    // The host's record holds both players' inputs: one machine replays it to the same end.
    ASSERT_EQ(spiel_starten(plus(basis(d_, d_ + "replay.json"),
                                 {"--seed", "1", "--scenario", "2", "--script", d_ + "merged.txt"}),
                            180),
              0);
    EXPECT_EQ(datei_lesen(d_ + "replay.json"), ref_);
}

// Three machines, a human robot each: the guests get the host's scenario and both others'
// inputs (relayed by the host), and all end as the host alone did.
TEST(NetLockstepThree, ThreeMachinesEndAlike) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(
        d, 3,
        {{"Hammer", 0, 10, 20, 0, 0}, {"Hawk", 180, 14, 20, 0, 1}, {"Hawk", 180, 20, 10, 0, 2}});
    const std::vector<std::string> schlacht{"--seed", "1", "--scenario", "3", "--max-clock", "60"};
    ASSERT_EQ(spiel_starten(plus(plus(basis(d, d + "solo.json"), schlacht),
                                 {"--script", kHumanBattle, "--host", "127.0.0.1:" + freier_port(),
                                  "--players", "1", "--net-inputs", d + "inputs.txt"}),
                            180),
              0);
    const std::string solo = datei_lesen(d + "solo.json");
    const auto skripte = skripte_je_spieler(d + "inputs.txt", d);
    const std::string p = freier_port();
    std::vector<Lauf> laeufe;
    laeufe.push_back({0, d, d + "p1.json", d + "p1.err"});
    laeufe[0].pid =
        spiel_mit_fehlerdatei(plus(plus(basis(d, laeufe[0].dump), schlacht),
                                   {"--script", skripte.at(1), "--host", "127.0.0.1:" + p,
                                    "--players", "3", "--net-inputs", d + "p1_inputs.txt"}),
                              laeufe[0].fehler);
    for (int s = 2; s <= 3; ++s) {
        const std::string g = datenordner_mit_landschaft();
        Lauf l{0, g, g + "p.json", g + "p.err"};
        l.pid = spiel_mit_fehlerdatei(plus(plus(basis(g, l.dump), schlacht),
                                           {"--script", skripte.at(s), "--join", "127.0.0.1:" + p,
                                            "--net-inputs", g + "p_inputs.txt"}),
                                      l.fehler);
        laeufe.push_back(l);
        // The seats go by the order of joining: the next guest starts once this one has its own.
        ASSERT_TRUE(steht_in(laeufe[0].fehler, "player " + std::to_string(s) + " has joined"))
            << datei_lesen(laeufe[0].fehler);
    }
    for (const Lauf& l : laeufe) {
        EXPECT_EQ(warten(l), 0) << datei_lesen(l.fehler);
        EXPECT_EQ(datei_lesen(l.dump), solo) << l.dump;
    }
}

// A guest hangs mid-battle and is killed: the host reports the silent seat, the computer takes
// its robot over on the machines left, and both play the battle to the same end.
TEST(NetTakeOver, AKilledGuestsRobotIsPlayedByTheComputerToTheEnd) {
    const std::string d = datenordner_mit_landschaft();
    // The Hammer (player 1) and the second Hawk (player 3) are the computer's; the first Hawk
    // is player 2's, steered by a person whose machine goes silent.
    scenario_schreiben(d, 4,
                       {{"Hammer", 0, 10, 20, -100, 0},
                        {"Hawk", 180, 14, 20, 0, 1},
                        {"Hawk", 180, 20, 10, -100, 2}});
    const std::string p = freier_port();
    Lauf host{0, d, d + "p1.json", d + "p1.err"};
    host.pid = spiel_mit_fehlerdatei(
        plus(basis(d, host.dump, "1000"),
             {"--seed", "3", "--scenario", "4", "--host", "127.0.0.1:" + p, "--players", "3"}),
        host.fehler);
    std::vector<Lauf> gaeste;
    for (int s = 2; s <= 3; ++s) {
        const std::string g = datenordner_mit_landschaft();
        Lauf l{0, g, g + "p.json", g + "p.err"};
        std::map<std::string, std::string> env;
        if (s == 2) env["TESSAROK_NET_STALL"] = "3000";
        l.pid = spiel_mit_fehlerdatei(
            plus(basis(g, l.dump, "1000"), {"--scenario", "4", "--join", "127.0.0.1:" + p}),
            l.fehler, env);
        gaeste.push_back(l);
        ASSERT_TRUE(steht_in(host.fehler, "player " + std::to_string(s) + " has joined"))
            << datei_lesen(host.fehler);
    }
    // Player 2's machine stops itself at the poll; then it is killed, as a machine that hangs.
    const Lauf& stumm = gaeste[0];
    int status = 0;
    pid_t r = 0;
    for (int i = 0; i < 3000 && r == 0; ++i) {
        r = waitpid(stumm.pid, &status, WNOHANG | WUNTRACED);
        if (r == 0) std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(r, stumm.pid) << datei_lesen(stumm.fehler);
    ASSERT_TRUE(WIFSTOPPED(status)) << datei_lesen(stumm.fehler);
    kill(stumm.pid, SIGKILL);
    waitpid(stumm.pid, &status, 0);

    EXPECT_EQ(warten(host), 0) << datei_lesen(host.fehler);
    EXPECT_EQ(warten(gaeste[1]), 0) << datei_lesen(gaeste[1].fehler);
    const std::string h = datei_lesen(host.fehler);
    EXPECT_NE(h.find("player 2 is silent"), std::string::npos) << h;
    EXPECT_NE(h.find("the computer takes over the robots of player 2"), std::string::npos) << h;
    const std::string ende = datei_lesen(host.dump);
    ASSERT_FALSE(ende.empty());
    EXPECT_EQ(ende.find("\"gewinner\": -1"), std::string::npos) << "the battle ends with a winner";
    EXPECT_EQ(datei_lesen(gaeste[1].dump), ende);
}

// One machine's state goes its own way at an input poll: both stop there with the same clock,
// and each writes its state and the inputs played to its user folder.
TEST_F(NetLockstep, AForcedDesyncStopsBothMachinesAtThatDecision) {
    const std::string p = freier_port();
    Lauf host{0, d_, d_ + "host.json", d_ + "host.err"};
    host.pid = spiel_mit_fehlerdatei(
        plus(basis(d_, host.dump), {"--seed", "1", "--scenario", "2", "--script", kHumanBattle,
                                    "--host", "127.0.0.1:" + p}),
        host.fehler);
    const std::string d2 = datenordner_mit_landschaft();
    Lauf gast{0, d2, d2 + "guest.json", d2 + "guest.err"};
    gast.pid = spiel_mit_fehlerdatei(
        plus(basis(d2, gast.dump), {"--scenario", "2", "--join", "127.0.0.1:" + p}), gast.fehler,
        {{"TESSAROK_NET_DESYNC", "500"}});
    EXPECT_EQ(warten(host), 6) << datei_lesen(host.fehler);
    EXPECT_EQ(warten(gast), 6) << datei_lesen(gast.fehler);
    const std::string h = datei_lesen(host.fehler), g = datei_lesen(gast.fehler);
    const auto uhr = [](const std::string& text) {
        const auto i = text.find("out of sync at clock ");
        return i == std::string::npos ? std::string("none")
                                      : text.substr(i, text.find(' ', i + 21) - i);
    };
    EXPECT_NE(uhr(h), "none") << h;
    EXPECT_EQ(uhr(h), uhr(g));
    EXPECT_NE(g.find("input 500,"), std::string::npos) << g;
    for (const auto& [ordner, spieler] : {std::pair{d_, 1}, std::pair{d2, 2}}) {
        const std::string stamm = ordner + "out_of_sync_player" + std::to_string(spieler);
        EXPECT_TRUE(std::filesystem::exists(stamm + ".json")) << stamm;
        EXPECT_TRUE(std::filesystem::exists(stamm + "_inputs.txt")) << stamm;
    }
}

// A machine of the test's own that joins the host and then misbehaves.
struct FremderPeer {
    std::unique_ptr<platform::NetHost> net;
    int peer = -1;
    std::vector<net::Message> bekommen;
    bool ende_beantworten = true; // false: holds the host in its wait for the machines at the end
    bool ende_bekommen = false;

    // Services the connection (bounded) until pred holds; every message is kept, and the host's
    // End is answered as a machine that is done.
    bool pumpen(const std::function<bool()>& pred, std::chrono::milliseconds frist = 20s) {
        const auto ende = std::chrono::steady_clock::now() + frist;
        for (;;) {
            if (ende_bekommen && ende_beantworten) {
                schicken(net::End{});
                ende_bekommen = false;
            }
            if (pred()) return true;
            if (std::chrono::steady_clock::now() > ende) return false;
            // ENet reads and sends only when no event is left waiting: every event in is taken
            // at once, or this peer's own messages and acknowledgements would wait behind the
            // host's stream of the battle, one event per turn of this loop.
            auto e = net->poll(10);
            for (int i = 0; e && i < 4096; ++i, e = net->poll(0))
                nehmen(*e);
        }
    }
    void nehmen(const platform::NetEvent& e) {
        if (e.kind != platform::NetEventKind::Receive) return;
        const auto r = net::read_message(e.data);
        if (!r.message) return;
        if (std::holds_alternative<net::End>(*r.message)) ende_bekommen = true;
        bekommen.push_back(*r.message);
    }
    void schicken(const net::Message& m) { schicken_roh(net::encode(m)); }
    void schicken_roh(const std::vector<std::uint8_t>& bytes) {
        net->send(peer, 0, bytes);
        net->flush();
    }
    template <class T> const T* letzte() const {
        for (auto it = bekommen.rbegin(); it != bekommen.rend(); ++it)
            if (const T* t = std::get_if<T>(&*it)) return t;
        return nullptr;
    }
    template <class T> int anzahl() const {
        int n = 0;
        for (const auto& m : bekommen)
            n += std::holds_alternative<T>(m) ? 1 : 0;
        return n;
    }
};

const std::string kFremdVersion = "0.0.0-test";

std::unique_ptr<FremderPeer> beitreten(const std::string& port, std::uint64_t marke = 0) {
    auto f = std::make_unique<FremderPeer>();
    f->net = platform::NetHost::client({});
    if (!f->net) return nullptr;
    f->peer = f->net->connect({"127.0.0.1", static_cast<std::uint16_t>(std::stoi(port))});
    bool verbunden = false;
    const auto ende = std::chrono::steady_clock::now() + 10s;
    while (!verbunden && std::chrono::steady_clock::now() < ende) {
        auto e = f->net->poll(10);
        verbunden = e && e->kind == platform::NetEventKind::Connect;
    }
    if (!verbunden) return nullptr;
    net::Versions v;
    v.game = kFremdVersion;
    v.catalogue = net::catalogue_checksum();
    f->schicken(net::hello(v, marke));
    return f;
}

// While two machines play the battle, two seats of the host's are held by a peer that sends
// bytes no reader takes, a message over its size, input and checksums for seats it does not
// play; a fifth machine asks for a seat. Each is refused with a reason and written to the
// host's log; the battle goes on to the same end as on one machine.
// The test's own peers are served between its checks: under a sanitizer on a busy machine they
// can go a few seconds unserved, which must not count as a silent seat.
const std::string kGeduldig = "10000";

TEST_F(NetLockstep, BadInputFromAPeerIsRefusedAndTheBattleGoesOn) {
    const auto skripte = skripte_von_host_allein();
    ASSERT_FALSE(skripte.empty());
    const std::map<std::string, std::string> env{{"TESSAROK_NET_GAME_VERSION", kFremdVersion}};
    const std::string p = freier_port();
    Lauf host{0, d_, d_ + "host.json", d_ + "host.err"};
    host.pid =
        spiel_mit_fehlerdatei(plus(basis(d_, host.dump, kGeduldig),
                                   {"--seed", "1", "--scenario", "2", "--script", skripte.at(1),
                                    "--host", "127.0.0.1:" + p, "--players", "4"}),
                              host.fehler, env);
    const std::string d2 = datenordner_mit_landschaft();
    Lauf gast{0, d2, d2 + "guest.json", d2 + "guest.err"};
    gast.pid = spiel_mit_fehlerdatei(
        plus(basis(d2, gast.dump, kGeduldig),
             {"--scenario", "2", "--script", skripte.at(2), "--join", "127.0.0.1:" + p}),
        gast.fehler, env);
    ASSERT_TRUE(steht_in(host.fehler, "player 2 has joined")) << datei_lesen(host.fehler);
    // Players 3 and 4 have no robots: their machines never own a poll.
    std::vector<std::unique_ptr<FremderPeer>> fremde;
    for (int i = 0; i < 2; ++i) {
        fremde.push_back(beitreten(p));
        ASSERT_TRUE(fremde.back());
        ASSERT_TRUE(fremde.back()->pumpen([&] {
            return fremde.back()->anzahl<net::SeatGrant>() > 0;
        })) << datei_lesen(host.fehler);
    }
    ASSERT_TRUE(fremde[0]->pumpen([&] {
        fremde[1]->pumpen([] { return false; }, 1ms);
        return fremde[0]->anzahl<net::BattleSetup>() > 0 &&
               fremde[1]->anzahl<net::BattleSetup>() > 0;
    })) << datei_lesen(host.fehler);
    FremderPeer& f = *fremde[0];
    const int seat = f.letzte<net::SeatGrant>()->seat;
    ASSERT_EQ(seat, 2);

    auto zu_gross = net::encode(net::Chat{static_cast<std::uint8_t>(seat), "x"});
    zu_gross.resize(100 * 1024, 'x');
    const std::uint32_t laenge = static_cast<std::uint32_t>(zu_gross.size() - 4);
    for (int i = 0; i < 4; ++i)
        zu_gross[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(laenge >> (8 * i));
    const net::InputEvent taste = *net::parse_input_line("key space");
    struct Fall {
        const char* was;
        std::vector<std::uint8_t> bytes;
        net::RefusalReason antwort; // what the peer hears back
        std::string im_log;
    };
    const std::vector<Fall> faelle{
        {"garbage",
         {0xFF, 0x00, 0x13, 0x37, 0xEE, 0x01, 0x02},
         net::RefusalReason::BadMessage,
         "unknown message type 238"},
        {"input for the host's seat", net::encode(net::Input{0, 40, 40, taste}),
         net::RefusalReason::WrongSeat, "input for another seat: 1"},
        {"input for the other guest's seat", net::encode(net::Input{1, 41, 41, taste}),
         net::RefusalReason::WrongSeat, "input for another seat: 2"},
        {"checksum for the host's seat", net::encode(net::Checksum{40, 0, 12345, 0}),
         net::RefusalReason::WrongSeat, "checksum for seat 1"},
        {"chat in the guest's name", net::encode(net::Chat{1, "gg"}), net::RefusalReason::WrongSeat,
         "chat for another seat: 2"},
        {"oversized", zu_gross, net::RefusalReason::BadMessage, "larger than 65536 bytes"},
    };
    // All while the battle runs; the peer's seats keep the host waiting at the end until every
    // answer is in, so that none comes too late.
    for (auto& fremd : fremde)
        fremd->ende_beantworten = false;
    // A chat line of its own seat goes to every machine, named by the host.
    f.schicken(net::Chat{static_cast<std::uint8_t>(seat), "Grüße aus Sitz drei"});
    for (const Fall& fall : faelle)
        f.schicken_roh(fall.bytes);
    auto fuenfter = beitreten(p);
    ASSERT_TRUE(fuenfter);
    std::vector<net::RefusalReason> erwartet;
    for (const Fall& fall : faelle)
        erwartet.push_back(fall.antwort);
    ASSERT_TRUE(f.pumpen([&] {
        fremde[1]->pumpen([] { return false; }, 1ms);
        fuenfter->pumpen([] { return false; }, 1ms);
        return f.anzahl<net::Refusal>() >= static_cast<int>(erwartet.size()) &&
               fuenfter->anzahl<net::Refusal>() > 0;
    })) << datei_lesen(host.fehler);
    std::vector<net::RefusalReason> gruende;
    for (const auto& m : f.bekommen)
        if (const auto* r = std::get_if<net::Refusal>(&m)) gruende.push_back(r->reason);
    EXPECT_EQ(gruende, erwartet);
    for (const Fall& fall : faelle)
        EXPECT_TRUE(steht_in(host.fehler, fall.im_log, 20s))
            << fall.was << datei_lesen(host.fehler);
    EXPECT_EQ(fuenfter->letzte<net::Refusal>()->reason, net::RefusalReason::Full);
    ASSERT_TRUE(fremde[1]->pumpen([&] { return fremde[1]->anzahl<net::Chat>() > 0; }));
    EXPECT_EQ(*fremde[1]->letzte<net::Chat>(), (net::Chat{2, "Grüße aus Sitz drei"}));
    for (const Lauf* l : {&host, &gast})
        EXPECT_TRUE(steht_in(l->fehler, "<player 3> Grüße aus Sitz drei", 20s))
            << datei_lesen(l->fehler);
    EXPECT_TRUE(steht_in(host.fehler, "all four seats taken", 20s)) << datei_lesen(host.fehler);

    // The peer's seats stay connected until the others are done.
    const auto beendet = [](Lauf& l) {
        int status = 0;
        if (l.pid > 0 && waitpid(l.pid, &status, WNOHANG) == l.pid)
            l.pid = -(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
        return l.pid <= 0;
    };
    for (auto& fremd : fremde)
        fremd->ende_beantworten = true;
    ASSERT_TRUE(fremde[0]->pumpen(
        [&] {
            fremde[1]->pumpen([] { return false; }, 1ms);
            return beendet(host) && beendet(gast);
        },
        120s));
    EXPECT_EQ(-host.pid, 0) << datei_lesen(host.fehler);
    EXPECT_EQ(-gast.pid, 0) << datei_lesen(gast.fehler);
    EXPECT_EQ(datei_lesen(host.dump), ref_);
    EXPECT_EQ(datei_lesen(gast.dump), ref_);
}

// A guest is killed mid-battle and the computer takes its robot over; the same machine comes
// back with a plain --join (its token kept in its user folder), replays the battle so far and
// gets its robot back at the same poll as the others: all three end alike. A wrong token and
// the used one are refused.
TEST(NetRejoin, AKilledGuestComesBackIntoItsSeat) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 4,
                       {{"Hammer", 0, 10, 20, -100, 0},
                        {"Hawk", 180, 14, 20, 0, 1},
                        {"Hawk", 180, 20, 10, -100, 2}});
    const std::string p = freier_port();
    // The host waits for the machine after the take-over (less than the others' time-out).
    const std::map<std::string, std::string> env{{"TESSAROK_NET_GAME_VERSION", kFremdVersion}};
    auto host_env = env;
    host_env["TESSAROK_NET_HOLD"] = "3000";
    Lauf host{0, d, d + "p1.json", d + "p1.err"};
    host.pid =
        spiel_mit_fehlerdatei(plus(basis(d, host.dump, "4000"),
                                   {"--seed", "3", "--scenario", "4", "--host", "127.0.0.1:" + p,
                                    "--players", "3", "--net-inputs", d + "p1_inputs.txt"}),
                              host.fehler, host_env);
    std::vector<Lauf> gaeste;
    for (int s = 2; s <= 3; ++s) {
        const std::string g = datenordner_mit_landschaft();
        Lauf l{0, g, g + "p.json", g + "p.err"};
        auto e = env;
        if (s == 2) e["TESSAROK_NET_STALL"] = "1500";
        l.pid = spiel_mit_fehlerdatei(
            plus(basis(g, l.dump, "4000"), {"--scenario", "4", "--join", "127.0.0.1:" + p}),
            l.fehler, e);
        gaeste.push_back(l);
        ASSERT_TRUE(steht_in(host.fehler, "player " + std::to_string(s) + " has joined"))
            << datei_lesen(host.fehler);
    }
    const Lauf tot = gaeste[0];
    ASSERT_TRUE(std::filesystem::exists(tot.daten + "netz_token.txt"));
    int status = 0;
    pid_t r = 0;
    for (int i = 0; i < 3000 && r == 0; ++i) {
        r = waitpid(tot.pid, &status, WNOHANG | WUNTRACED);
        if (r == 0) std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(r, tot.pid) << datei_lesen(tot.fehler);
    ASSERT_TRUE(WIFSTOPPED(status)) << datei_lesen(tot.fehler);
    kill(tot.pid, SIGKILL);
    waitpid(tot.pid, &status, 0);
    ASSERT_TRUE(steht_in(host.fehler, "the computer takes over the robots of player 2"))
        << datei_lesen(host.fehler);

    // A token nobody was given is refused while the seat waits.
    auto falsch = beitreten(p, 0xFF);
    ASSERT_TRUE(falsch);
    ASSERT_TRUE(falsch->pumpen([&] { return falsch->anzahl<net::Refusal>() > 0; }, 5s));
    EXPECT_EQ(falsch->letzte<net::Refusal>()->reason, net::RefusalReason::UnknownToken);
    falsch.reset();

    // The same user folder: the machine finds its token there.
    Lauf zurueck{0, tot.daten, tot.daten + "back.json", tot.daten + "back.err"};
    zurueck.pid = spiel_mit_fehlerdatei(plus(basis(tot.daten, zurueck.dump, "4000"),
                                             {"--scenario", "4", "--join", "127.0.0.1:" + p,
                                              "--net-inputs", tot.daten + "back_inputs.txt"}),
                                        zurueck.fehler, env);
    ASSERT_TRUE(steht_in(host.fehler, "player 2 is back")) << datei_lesen(host.fehler);
    // Once back, its token is in use.
    const std::string gemerkt = datei_lesen(tot.daten + "netz_token.txt");
    const auto marke = net::parse_token(gemerkt.substr(gemerkt.find(' ') + 1, 16));
    ASSERT_TRUE(marke);
    auto doppelt = beitreten(p, *marke);
    ASSERT_TRUE(doppelt);
    ASSERT_TRUE(doppelt->pumpen([&] { return doppelt->anzahl<net::Refusal>() > 0; }, 5s));
    EXPECT_EQ(doppelt->letzte<net::Refusal>()->reason, net::RefusalReason::SeatInUse);
    doppelt.reset();

    EXPECT_EQ(warten(host), 0) << datei_lesen(host.fehler);
    EXPECT_EQ(warten(gaeste[1]), 0) << datei_lesen(gaeste[1].fehler);
    EXPECT_EQ(warten(zurueck), 0) << datei_lesen(zurueck.fehler);
    const std::string h = datei_lesen(host.fehler);
    EXPECT_NE(h.find("player 2 plays again"), std::string::npos) << h;
    EXPECT_NE(datei_lesen(zurueck.fehler).find("caught up to input"), std::string::npos)
        << datei_lesen(zurueck.fehler);
    const std::string ende = datei_lesen(host.dump);
    ASSERT_FALSE(ende.empty());
    EXPECT_EQ(datei_lesen(gaeste[1].dump), ende);
    EXPECT_EQ(datei_lesen(zurueck.dump), ende);
    // The Hawk is the person's again: the comp value it started with, not the computer's.
    EXPECT_EQ(nlohmann::json::parse(ende)["robots"][1]["comp"], 0);
    // The battle is over: nothing is left to come back to.
    EXPECT_FALSE(std::filesystem::exists(tot.daten + "netz_token.txt"));
}

// Two machines with a window (a dummy video driver), neither under --fast: their frames cost
// what they cost, yet both play every poll at the same clock and end alike.
TEST(NetWindow, TwoMachinesWithAWindowStayInStep) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 5, {{"Hammer", 0, 10, 20, -100, 0}, {"Hawk", 180, 14, 20, -100, 1}});
    const std::string p = freier_port();
    const std::vector<std::string> fenster{
        "--window", "--speed", "4", "--lang", "en", "--max-clock", "40", "--net-timeout", "5000"};
    const std::map<std::string, std::string> dummy{{"SDL_VIDEODRIVER", "dummy"},
                                                   {"SDL_AUDIODRIVER", "dummy"}};
    Lauf host{0, d, d + "host.json", d + "host.err"};
    host.pid =
        spiel_mit_fehlerdatei(plus(fenster, {"--data", d, "--dump-state", host.dump, "--seed", "2",
                                             "--scenario", "5", "--host", "127.0.0.1:" + p}),
                              host.fehler, dummy);
    const std::string d2 = datenordner_mit_landschaft();
    Lauf gast{0, d2, d2 + "guest.json", d2 + "guest.err"};
    gast.pid = spiel_mit_fehlerdatei(plus(fenster, {"--data", d2, "--dump-state", gast.dump,
                                                    "--scenario", "5", "--join", "127.0.0.1:" + p}),
                                     gast.fehler, dummy);
    EXPECT_EQ(warten(host), 0) << datei_lesen(host.fehler);
    EXPECT_EQ(warten(gast), 0) << datei_lesen(gast.fehler);
    const std::string ende = datei_lesen(host.dump);
    ASSERT_FALSE(ende.empty());
    EXPECT_EQ(datei_lesen(gast.dump), ende);
}

// A machine of another version is refused, and both sides name what differs.
TEST(NetHandshake, AnotherGameVersionIsRefusedOnBothSides) {
    const std::string d = zwei_spieler_ordner();
    const std::string p = freier_port();
    Lauf host{0, d, d + "host.json", d + "host.err"};
    host.pid =
        spiel_mit_fehlerdatei({"--headless", "--fast", "--lang", "en", "--data", d, "--scenario",
                               "2", "--host", "127.0.0.1:" + p, "--net-timeout", "500"},
                              host.fehler);
    const std::string d2 = datenordner_mit_landschaft();
    Lauf gast{0, d2, "", d2 + "guest.err"};
    gast.pid = spiel_mit_fehlerdatei({"--headless", "--fast", "--lang", "en", "--data", d2,
                                      "--join", "127.0.0.1:" + p, "--net-timeout", "2000"},
                                     gast.fehler, {{"TESSAROK_NET_GAME_VERSION", "0.0.0-other"}});
    EXPECT_NE(warten(gast), 0);
    EXPECT_NE(warten(host), 0); // nobody else came
    for (const Lauf* l : {&host, &gast}) {
        const std::string text = datei_lesen(l->fehler);
        EXPECT_NE(text.find("game version differs"), std::string::npos) << text;
        EXPECT_NE(text.find("0.0.0-other"), std::string::npos) << text;
    }
}

} // namespace
} // namespace tk::test
