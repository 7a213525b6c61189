/*
 * Builds the host's question about one robot to place, the guest's answer to it, and the host's
 * wait for that answer over the lockstep connection. On the host, NetzPlatzieren is the placer
 * that platzieren_anderswo holds while the object lives. Its message handler keeps only the
 * Placement for the seat and robot under way, and platzieren sends platz_frage, pumps until that
 * answer comes, then applies it or places the robot at random. On a guest, platz_waehlen rebuilds
 * the robot slots in G from the PlaceAsk and runs the deployment for the one robot. NetzImTakt
 * swaps in a Show whose frames also pump the network, and restores the previous Show when it ends.
 */
#include "setup/network_deployment.h"

#include "battlefield/grid.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "presentation/robot_images.h"
#include "setup/deployment.h"
#include "setup/deployment_modes.h"

#include <algorithm>

namespace tk {

namespace {

// A headless host gives a guest that long for a robot (the guest's own screen gives up after a
// minute), so that a script can never hang here.
constexpr long long kHeadlessAntwortMs = 90000;

// Clamps into 0..max before the narrowing cast, so an off-grid -1 is sent as 0 rather than
// wrapping to 255.
std::uint8_t feldwert(int v, int max) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, max));
}

// Brings any angle, negative ones too, into 0..359: -60 gives (-60 + 360) % 360 = 300, and 420
// gives 60.
std::uint16_t richtung(int a) {
    return static_cast<std::uint16_t>(((a % 360) + 360) % 360);
}

// kFeldFrei is tested first, so only the other non-negative codes mean an occupied field. Among
// negative codes, kAusserhalb means off the grid and every other one means a forbidden field.
net::PlaceRefusal ablehnung(int code) {
    if (code == kFeldFrei) return net::PlaceRefusal::None;
    if (code >= 0) return net::PlaceRefusal::Taken;
    return code == kAusserhalb ? net::PlaceRefusal::OffGrid : net::PlaceRefusal::Forbidden;
}

} // namespace

// Type and side are clamped into their ranges so the one-byte fields cannot wrap.
net::PlaceAsk platz_frage(int r, bool geheim, int abgelehnt) {
    net::PlaceAsk f;
    f.robot = static_cast<std::uint8_t>(r);
    f.robart = static_cast<std::uint8_t>(std::clamp(G.robart[r], 0, robtypmaxG));
    f.side = static_cast<std::uint8_t>(std::clamp(G.spieler[r], 0, kPlayers - 1));
    f.facing = richtung(G.a[r]);
    f.refused = ablehnung(abgelehnt);
    // Bounded by kMaxRobots as well as letzter_robot(). Skips the robot asked about, robots not in
    // play and robots not on a field; with geheim it also skips robots of other sides.
    for (int j = 0; j <= letzter_robot() && j < kMaxRobots; ++j) {
        if (j == r || !im_spiel(j) || !im_feld(G.wf[j], G.sf[j])) continue;
        if (geheim && G.spieler[j] != G.spieler[r]) continue;
        f.robots.push_back({static_cast<std::uint8_t>(j),
                            static_cast<std::uint8_t>(std::clamp(G.robart[j], 0, robtypmaxG)),
                            static_cast<std::uint8_t>(std::clamp(G.spieler[j], 0, kPlayers - 1)),
                            feldwert(G.wf[j], xfeldmax), feldwert(G.sf[j], yfeldmax),
                            richtung(G.a[j])});
    }
    // The area is sent only when area_x1 is non-negative and a mode is set; otherwise the area
    // fields keep their defaults.
    f.area = G.area_x1 >= 0 && G.area_modus != 0;
    if (f.area) {
        f.area_x1 = feldwert(G.area_x1, xfeldmax);
        f.area_y1 = feldwert(G.area_y1, yfeldmax);
        f.area_x2 = feldwert(G.area_x2, xfeldmax);
        f.area_y2 = feldwert(G.area_y2, yfeldmax);
    }
    return f;
}

// The handler consumes every Placement, returning true even when it discards one, and returns
// false for other messages so they go on. It captures this, which is why the destructor removes
// it.
NetzPlatzieren::NetzPlatzieren(net::Lockstep& ls, int maschinen) : ls_(ls), maschinen_(maschinen) {
    ls_.set_other_messages([this](int seat, const net::Message& m) {
        const auto* p = std::get_if<net::Placement>(&m);
        if (!p) return false;
        // Only the answer to the question under way, from the connection of the seat asked.
        if (seat == seat_ && p->seat == seat && p->robot == robot_)
            antwort_ = *p;
        else
            log("Netzwerk: Platzierung von Spieler " + std::to_string(seat + 1) + " verworfen");
        return true;
    });
    platzieren_anderswo(this);
}

// Hands placing back to the host before the handler that points at this object is removed.
NetzPlatzieren::~NetzPlatzieren() {
    platzieren_anderswo(nullptr);
    ls_.set_other_messages(nullptr);
}

// Returns false, leaving the robot to the host, for seat 0, for seats at or beyond maschinen_ and
// for unconnected seats. Otherwise it always returns true, with the robot placed one way or
// another.
bool NetzPlatzieren::platzieren(int r, bool geheim, int abgelehnt) {
    const int seat = G.spieler[r];
    if (seat <= 0 || seat >= maschinen_ || !ls_.seat_connected(seat)) return false;
    // Set before the question goes out so that the handler accepts the answer as soon as a pump
    // delivers it.
    seat_ = seat;
    robot_ = r;
    // Clears an earlier answer so that it cannot count for this question.
    antwort_.reset();
    meldung("cls");
    meldung("print",
            translate("(warte auf Spieler|waiting for player) ") + std::to_string(seat + 1));
    ls_.send_to_seat(seat, platz_frage(r, geheim, abgelehnt));
    const long long start = platform::wall_ms();
    const bool headless = platform::config().headless;
    // Ends on an answer or a disconnect. Only a headless run also gives up, after 90 seconds; with
    // a screen it waits as long as the seat stays connected, drawing a frame each pass.
    while (!antwort_ && ls_.seat_connected(seat) &&
           !(headless && platform::wall_ms() - start > kHeadlessAntwortMs)) {
        ls_.pump(20);
        if (!headless) show().frame();
    }
    // From here on, a late answer no longer matches and is logged as discarded.
    seat_ = robot_ = -1;
    if (!antwort_ || antwort_->zufall) {
        // Gone, silent or nobody there: what an unanswered placing gets.
        log("aufstellung: Spieler " + std::to_string(seat + 1) + " platziert Roboter " +
            std::to_string(r) + " nicht");
        zufaellig_platzieren(r, false);
        return true;
    }
    G.wf[r] = antwort_->x;
    G.sf[r] = antwort_->y;
    // Rounds down to a multiple of 60: 179 becomes 120.
    G.a[r] = antwort_->facing / 60 * 60; // the keys turn by 60 degrees
    rob_pixel_setzen(r);
    log("aufstellung: Spieler " + std::to_string(seat + 1) + " setzt Roboter " + std::to_string(r) +
        " auf " + std::to_string(G.wf[r]) + "/" + std::to_string(G.sf[r]));
    return true;
}

// Overwrites the position, pixels, type, side, name and facing of the robot slots in this
// machine's G, so afterwards G shows only what the host told.
net::Placement platz_waehlen(const net::PlaceAsk& frage, int seat) {
    const int r = frage.robot;
    net::Placement p;
    p.seat = static_cast<std::uint8_t>(seat);
    p.robot = frage.robot;
    p.facing = frage.facing;
    // A script used up: nobody is there to click.
    if (platform::config().headless && !platform::script_input_left()) {
        p.zufall = true;
        return p;
    }
    // The robots told of on their fields, every other off the grid.
    for (int j = 0; j < kRobotSlots; ++j) {
        G.wf[j] = G.sf[j] = -1;
        G.xpixel[j] = -20;
        G.ypixel[j] = -50;
    }
    // maxrobG is raised to cover the asked robot and each robot listed.
    G.maxrobG = std::max(G.maxrobG, r);
    // Gives a slot its type, side, the type's name, its facing and posture 2.
    const auto setzen = [](int j, int robart, int side, int a) {
        G.robart[j] = robart;
        G.spieler[j] = side;
        G.name[j] = G.typname[static_cast<std::size_t>(robart)];
        G.a[j] = a;
        G.haltung[j] = 2;
    };
    for (const net::PlacedRobot& o : frage.robots) {
        G.maxrobG = std::max(G.maxrobG, static_cast<int>(o.robot));
        setzen(o.robot, o.robart, o.side, o.facing);
        G.wf[o.robot] = o.x;
        G.sf[o.robot] = o.y;
        rob_pixel_setzen(o.robot);
    }
    setzen(r, frage.robart, frage.side, frage.facing);
    if (frage.area) {
        G.area_x1 = frage.area_x1;
        G.area_y1 = frage.area_y1;
        G.area_x2 = frage.area_x2;
        G.area_y2 = frage.area_y2;
    } else {
        // area_x1 = -1 means no area, the same test platz_frage makes with area_x1 >= 0.
        G.area_x1 = -1;
    }
    // The battlefield of the landscape the setup screen previewed (the host's pair), with the
    // pictures of the robots shown, as the host's own deployment draws it.
    malen_spielfeld("init");
    sprites_laden();
    for (const net::PlacedRobot& o : frage.robots)
        robbild_vorbereiten(o.robot);
    robbild_vorbereiten(r);
    // Why the host refused the last field, as a click refused here would say it.
    if (frage.refused == net::PlaceRefusal::Taken)
        feld_abgelehnt(0);
    else if (frage.refused == net::PlaceRefusal::OffGrid)
        feld_abgelehnt(kAusserhalb);
    else if (frage.refused == net::PlaceRefusal::Forbidden)
        feld_abgelehnt(kVerbotenBerg);
    // robot_positionieren runs with G.n set to the asked robot and the deployment menu active.
    G.n = r;
    G.meG = Menu::Aufstellung;
    robot_positionieren();
    // Still off the grid after positioning: the host is asked to place the robot at random.
    if (!im_feld(G.wf[r], G.sf[r])) {
        p.zufall = true;
        return p;
    }
    // im_feld held, so the field coordinates fit the byte casts; the facing is normalised again.
    p.x = static_cast<std::uint8_t>(G.wf[r]);
    p.y = static_cast<std::uint8_t>(G.sf[r]);
    p.facing = richtung(G.a[r]);
    return p;
}

// Wraps the Show that was installed when it was built. frame also pumps the lockstep with no wait,
// and every other call is passed on unchanged.
class NetzImTakt::Bild final : public Show {
  public:
    Bild(net::Lockstep& ls) : ls_(ls), vorher_(show()) {}
    void frame() override {
        vorher_.frame();
        ls_.pump(0);
    }
    void pause(int ms) override { vorher_.pause(ms); }
    void key_wait(int r) override { vorher_.key_wait(r); }
    int box(const std::string& text, const std::string& knoepfe) override {
        return vorher_.box(text, knoepfe);
    }
    int maus_links(int& x, int& y) override { return vorher_.maus_links(x, y); }
    Blick computer_blick() override { return vorher_.computer_blick(); }
    Show& vorher() { return vorher_; }

  private:
    net::Lockstep& ls_;
    Show& vorher_;
};

// The destructor reinstalls the Show captured at construction, so installs and removals must nest
// in reverse order.
NetzImTakt::NetzImTakt(net::Lockstep& ls) : bild_(std::make_unique<Bild>(ls)) {
    show_installieren(bild_.get());
}

NetzImTakt::~NetzImTakt() {
    show_installieren(&bild_->vorher());
}

} // namespace tk
