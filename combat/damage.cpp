/*
 * Applies hits to robots. attack_schaden is the entry for weapon hits, explosions and falls: it
 * sets the number of hits, prints the target, and calls attack_schaden_treffer once per hit. Each
 * hit picks a zone, wears down the armour, and when damage gets through, rolls a system from the
 * zone code. System hits leave stagger and failure chances in G, which attack_schaden tests after
 * attack_totalschaden; a fall then comes back through sturzschaden. schaden_nach_aktion turns the
 * schaden_tab rows an action filled into weapon damage and pending explosion damage, and
 * explosionsschaden_anwenden applies the latter. The target travels in G.zielG throughout.
 */
#include "combat/damage.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "combat/destruction.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "movement/automove.h"
#include "movement/falling.h"
#include "movement/move.h"
#include "movement/turn.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tk {

namespace {

constexpr int kGun016 = 8;

// The rows are searched in order and the first one with winkel <= bis wins, so bis must rise; 1 <<
// 30 catches all the rest.
struct Seite {
    int bis; // the row holds for winkel up to this value (inclusive)
    const char* name;
    // One weight per zone. For example the front row gives 30, 0, 80, 80, 80, 0, 0, a sum of 270;
    // zones with weight 0 are not hit from that side.
    std::array<int, kZones> gewichte;
};

// By the attacker's direction seen from the target: back right, right, front, left, back left.
constexpr std::array<Seite, 5> kSeiten{{
    {-121, "(Rückseite R|back side R)", {50, 30, 0, 0, 0, 0, 80}},
    {-61, "(rechte Seite|right side)", {30, 80, 20, 0, 0, 0, 0}},
    {60, "(Vorderseite|front side)", {30, 0, 80, 80, 80, 0, 0}},
    {120, "(linke Seite|left side)", {30, 0, 0, 0, 20, 80, 0}},
    {1 << 30, "(Rückseite L|back side L)", {50, 0, 0, 0, 0, 30, 80}},
}};

// Systems each zone can reach, one character per chance; "x" reaches none.
constexpr std::array<const char*, kZones> kZonencode{"x26",    "xx123", "xx0345", "xx02345",
                                                     "xx0345", "xx123", "012345"};

// Every pause in the damage report lasts G.meldungspause.
void pause() {
    show().pause(G.meldungspause);
}

void drucken(const std::string& text) {
    kampfmeldung(text);
}

void innen_effekt(int t) {
    show().effect("innenschaden", G.xpixel[t] + platform::random_looks(10) - 5,
                  G.ypixel[t] + platform::random_looks(10) - 5);
}

void letzten_sound_stoppen() {
    show().stop_sound(G.letzter_sound);
}

// A zone code from the catalogue wins; the built-in table is used only when that code is empty.
std::string zonencode(int z) {
    const std::string& aus_katalog = G.zonencode[z];
    return aus_katalog.empty() ? std::string(kZonencode[z]) : aus_katalog;
}

// The damaged robot flees: an automove away from the side it faces.
void flucht(int t) {
    G.automodus[t] = Automodus::Flucht;
    // The facing is brought into 0..359 first, because G.a may be negative or past 360.
    const int a = ((G.a[t] % 360) + 360) % 360;
    // A facing within 90 degrees of 0 sends the robot toward lower wf, otherwise toward higher.
    // The offset is random(7) + 3 either way, clamped to the grid.
    if (a < 90 || a > 270) {
        G.auto_wf[t] = std::max(0, G.wf[t] - (platform::random(7) + 3));
    } else {
        G.auto_wf[t] = std::min(xfeldmax, G.wf[t] + platform::random(7) + 3);
    }
    G.auto_sf[t] = std::clamp(G.sf[t] + platform::random(6) - 3, 0, yfeldmax);
    G.comp[t] = G.comp[t] < -99 ? -101 : -1;
    // Refreshes what the fleeing robot sees of every robot up to maxrobG.
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        G.sichtung[t][i] = attack_sichtbar(G.xpixel[t], G.ypixel[t], G.xpixel[i], G.ypixel[i],
                                           "nichtsmalen", 3, t, i);
}

void systemschaden_melden(int s, int k) {
    const std::string text = std::to_string(s) + " % " + G.systemname[k] + " (Schaden|Damage)";
    drucken(">>>>> " + text);
    show().floating_text("", text);
}

// s is the damage to system k. Systems 0, 1, 3 and 4 lose s points, floored at 0, and 0, 1 and 4
// also set a stagger text with chance 100 minus what is left, so 70 left gives 30. System 2 may
// set off flight. System 5 adds at least 1200 degrees of heat. System 6 loses only one point
// whatever s is.
void system_treffer(int t, int k, int s) {
    int& zustand = G.system[t][k];
    switch (k) {
    case 0:
    case 1:
    case 3:
    case 4:
        zustand = std::max(0, zustand - s);
        systemschaden_melden(s, k);
        if (k == 0) G.schwanktext = translate("(Motor stockt|Engine Error) !");
        if (k == 1) G.schwanktext = translate("(Sensoren Fehler|Sensor Error) !");
        if (k == 4) G.schwanktext = translate("(Kreisel Störung|Gyro trouble) !");
        if (k != 3) G.schwankchance = 100 - zustand;
        break;
    case 2:
        zustand = std::max(0, zustand - s);
        show().floating_text("", std::to_string(s) + " % " + G.systemname[k] + " (Schaden|Damage)");
        if (platform::random(2) == 0) {
            pause();
            const std::string text = translate(
                "(>>>>> CPU-Reset:Fluchtmodus aktiviert|>>>>> CPU-Reset:Escapemode aktiv)");
            drucken(text);
            show().floating_text("", text);
            pause();
            flucht(t);
        }
        break;
    case 5: {
        systemschaden_melden(s, k);
        pause();
        G.temp[t] += platform::random(100) + 1200;
        const std::string text =
            "Generator(Temperatur|Temperature) " + std::to_string(G.temp[t]) + " C°";
        drucken(">>>>> " + text);
        show().floating_text("", text);
        zustand = std::max(0, zustand - s);
        break;
    }
    case 6:
        zustand = std::max(0, zustand - 1);
        drucken(">>>>> (ZorozEvizu getroffen|Critical Hit at ZorozEvizu)");
        show().floating_text("", "(ZorozEvizu getroffen|Critical Hit at ZorozEvizu)");
        // While some of system 6 remains, a failure test at 70 is armed for after the hits; at
        // zero only the loss is reported.
        if (zustand > 0) {
            G.schadenausfallG =
                translate("(Ausfall der Zorozevizuen droht|Probably PilotDrurid Shut Down) !");
            G.ausfallchance = 70;
            if (platform::random(1) == 0) {
                pause();
                drucken(">>>>> Zorozevizu aktiviert Fluchtmodus");
                show().floating_text("", "Zorozevizu aktiviert Fluchtmodus");
                pause();
                flucht(t);
            }
        } else {
            pause();
            drucken(">>>>> ( kein ZorozEvizu mehr|no more ZorozEvizus)");
            robmeldung("print", G.name[t]);
            robmeldung("print", ">>>>> (kein ZorozEvizu mehr|no more ZorozEvizus)");
            show().floating_text("", "(kein ZorozEvizu mehr|no more ZorozEvizus)");
        }
        break;
    default:
        break;
    }
}

// A hit on a weapon instead of a zone. The search walks down from a random slot.
void waffen_treffer(int t) {
    // The search starts at a random slot and steps down, wrapping from 0 to 5, for up to ten
    // steps. When every slot tried is empty ("-", "" or "cancel"), the hit is only a grazing shot.
    int j = platform::random(5);
    auto leer = [t](int slot) {
        const std::string& name = G.wafname[t][slot];
        return name == "-" || name.empty() || name == "cancel";
    };
    for (int schritte = 0; leer(j) && schritte < 10; ++schritte)
        j = j == 0 ? 5 : j - 1;
    if (!leer(j)) {
        letzten_sound_stoppen();
        drucken(">(Waffentreffer|Hit at Weapon)");
        show().sound("treffersound");
        pause();
        drucken(">>" + G.wafname[t][j] + " (zerstört|destroyed)");
        show().floating_text("", G.wafname[t][j] + " (zerstört|destroyed)");
        pause();
        G.wafname[t][j] = "-";
        G.wafanzahl[t][j] = 0;
    } else {
        drucken(">(nur Streifschuss|only a grazing shot)");
        show().floating_text("", "(nur Streifschuss|only a grazing shot)");
    }
}

// A swarm takes 5·m internal damage with m = random(1) + 1, whatever the weapon's damage.
void schwarm_treffer(int t) {
    log("Stopsound start");
    const int m = platform::random(1) + 1;
    letzten_sound_stoppen();
    drucken(">(Treffer|Hit) ");
    show().sound("treffersound");
    innen_effekt(t);
    pause();
    drucken(">>>(Verlust|Lost):" + std::to_string(5 * m) + "%");
    show().floating_text("", "(Verlust|Lost):" + std::to_string(5 * m) + "%");
    G.innenschaden[t] += 5 * m;
    log("Stopsound Ende");
}

// The zone hit; returns the damage that got through the armour.
int zonen_treffer(int t, int z, int b) {
    const int a = G.zone[t][z];
    const std::string& zname = G.zonenname[z];
    if (a > 0) {
        drucken(">(Treffer|Hit at) " + zname + " (Rüstung|Armor) -" + std::to_string(b));
        show().floating_text("speed", zname + " " + std::to_string(b));
        pause();
        G.zone[t][z] = a - b;
        const int e = b - a;
        if (e > 0) {
            show().sound("treffersound");
            innen_effekt(t);
            G.zone[t][z] = 0;
            meldung("y-1");
            drucken(">(Treffer|Hit at) " + zname + " (Rüstung|Armor) -" + std::to_string(b) +
                    " (zerstört|destroyed) !");
            pause();
            drucken(">>>(Interner Schaden|Internal Damage):" + std::to_string(e));
            show().floating_text("", "(Interner Schaden|Internal Damage):" + std::to_string(e));
            G.innenschaden[t] += e;
        }
        return e;
    }
    log("Stopsound start");
    letzten_sound_stoppen();
    drucken(">(Direkter Innentreffer|Direct Internal Hit at) " + zname);
    show().sound("treffersound");
    innen_effekt(t);
    pause();
    drucken(">>>(Interner Schaden|Internal Damage):" + std::to_string(b));
    show().floating_text("", "(direkter Innentreffer Schaden|direct Internal Hit Damage):" +
                                 std::to_string(b) + zname);
    G.innenschaden[t] += b;
    log("Stopsound Ende");
    return b;
}

// Logged and shown by name.
const char* name_von(Schadensart art) {
    switch (art) {
    case Schadensart::waffe:
        return "waffe";
    case Schadensart::explosion:
        return "explosion";
    case Schadensart::fallen:
        return "fallen";
    }
    return "";
}

// The statistics of a battle: attacker -1 for falls and a generator's explosion.
void schaden_zaehlen(int von, int t, int b) {
    G.schaden_erlitten[std::size_t(t)] += b;
    if (von >= 0 && von != t) G.schaden_ausgeteilt[std::size_t(von)] += b;
}

// The side of the target a shot from direction winkel strikes.
const Seite& getroffene_seite(int winkel) {
    for (const Seite& s : kSeiten)
        if (winkel <= s.bis) return s;
    return kSeiten.back();
}

} // namespace

std::string trefferseite(int winkel) {
    return translate(getroffene_seite(winkel).name);
}

// Compares running weight sums with a draw d. On the front side with d = 100 the sums run 30, 30,
// 110, so zone 2.
Seitentreffer attack_trefferzone(int winkel) {
    const Seite* seite = &getroffene_seite(winkel);
    int summe = 0;
    for (int z = 0; z < kZones; ++z)
        summe += seite->gewichte[z];
    const int d = platform::random(summe);
    int laufend = 0;
    for (int z = 0; z < kZones; ++z) {
        laufend += seite->gewichte[z];
        if (laufend >= d) return {z, seite->gewichte};
    }
    return {kZones - 1, seite->gewichte};
}

// n is the attacker and felder the number of fields fallen. The chances are reset before anything
// else, so leftovers from an earlier attack never trigger a test.
void attack_schaden(Schadensart art, int n, int felder) {
    log("proc attack_schaden");
    G.schwankchance = 0;
    G.schwanktext = "";
    G.schadenausfallG = "";
    G.ausfallchance = 0;
    if (!robot_index(G.zielG)) return;
    // Damage marks only for targets within maxrobG.
    if (G.zielG <= G.maxrobG) show().damage_marks(name_von(art));

    if (art == Schadensart::waffe)
        G.trefferzahlmaxG = G.trefferzahl;
    else if (art == Schadensart::explosion)
        G.trefferzahlmaxG = platform::random(2) + 1;
    else if (art == Schadensart::fallen)
        G.trefferzahlmaxG = felder;

    meldung("alt");
    robmeldung("cls");
    drucken(G.name[G.zielG]);
    G.meldungrob = G.zielG;
    if (art == Schadensart::explosion) {
        drucken(">(ist von der Explosion getroffen|is hit from explosion)");
        show().floating_text("", G.name[G.zielG] +
                                     " (ist von der Explosion getroffen|is hit from explosion)");
        pause();
    }
    if (G.trefferzahlmaxG == 0)
        G.fehlertext = "Fehler!!!  proc attack_schaden() trefferzahlmaxG=0 ";

    if (art == Schadensart::waffe) {
        for (int w = 0; w < kWeaponSlots; ++w) {
            auto& zeile = G.schaden_tab[w];
            // Each row holds target, preset zone, aimed zone and hit count. Rows with a negative
            // target are skipped. The others are cleared after their hits, including those whose
            // target index is invalid.
            if (zeile[0] < 0) continue;
            if (robot_index(zeile[0])) {
                // G.zielG moves to each row's target, so after the loop it names the last row's
                // target.
                G.zielG = zeile[0];
                G.trefferzone = zeile[1];
                G.zielzone = zeile[2];
                G.trefferzahl = zeile[3];
                G.trefferzahlmaxG = G.trefferzahl;
                for (G.treffernr = 1; G.treffernr <= G.trefferzahlmaxG; ++G.treffernr)
                    attack_schaden_treffer(art, n, w);
            }
            for (int k = 0; k <= 3; ++k)
                zeile[k] = -1;
        }
    } else {
        // An explosion deals random(2) + 1 hits and a fall one hit per field; slot 0 is passed but
        // not used for these kinds.
        for (G.treffernr = 1; G.treffernr <= G.trefferzahlmaxG; ++G.treffernr)
            attack_schaden_treffer(art, n, 0);
    }
    G.trefferzahlmaxG = 0;
    G.trefferzahl = 0;

    const int t = G.zielG;
    if (G.comp[t] != 0) pause();
    attack_totalschaden();

    // The stagger test runs only when a hit set a text and the robot is not lying.
    if (!G.schwanktext.empty() && G.haltung[t] > 0) {
        const int faellt = test_fallen_usw(
            t, Probe::Schwankt, G.schwanktext + translate(" (Sturz droht|probably falling down)!"),
            G.schwankchance);
        if (faellt == JA) sturz_mit_schaden(t);
    }
    if (!G.schadenausfallG.empty() && G.haltung[t] > 0) {
        log("schadenausfallG$=" + G.schadenausfallG);
        // A robot already failed skips the test. A failure brings a second stagger test at 70 and
        // adds 50 + random(50) to the robot's time.
        if (G.ausfall[t] != JA) {
            if (test_fallen_usw(t, Probe::Hitze, G.schadenausfallG, G.ausfallchance) == JA) {
                log("ausgefallen");
                const int faellt = test_fallen_usw(
                    t, Probe::Schwankt,
                    translate("(schwankt! Sturz droht |is staggering! Probably falling down )!"),
                    70);
                if (faellt == JA) {
                    log("fällt");
                    sturz_mit_schaden(t);
                }
                log("hzastart");
                hilf_zeit_add(t, platform::random(50) + 50);
                log("hzaende");
            } else {
                log("nicht ausgefallen");
            }
        }
    }
}

// Weapon animation 13 marks the EMP.
bool ist_emp(int n, int w) {
    return robot_index(n) && w >= 0 && w < kWeaponSlots && G.wafanimation[n][w] == 13;
}

// Explosion damage is split over the hits with a random part added; for example 30 over 3 hits
// gives 10 + random(4) per hit.
void attack_schaden_treffer(Schadensart art, int n, int w) {
    const int t = G.zielG;
    if (!robot_index(t)) return;
    const bool waffe = art == Schadensart::waffe && robot_index(n) && w >= 0 && w < kWeaponSlots;

    if (G.schwarm[t] == 1) {
        const int b = waffe ? G.wafschaden[n][w] : 0;
        schaden_zaehlen(waffe ? n : -1, t, b);
        schwarm_treffer(t);
    } else {
        int b = 0;
        if (waffe)
            b = G.wafschaden[n][w];
        else if (art == Schadensart::explosion)
            b = G.explosionschaden[t] / std::max(1, G.trefferzahlmaxG) + platform::random(4);
        else if (art == Schadensart::fallen)
            b = platform::random(10) + 5;
        // A blast counts for whoever set it off; a fall for no one.
        int von = waffe ? n : -1;
        // Blast damage is credited to the robot that set the blast off, as recorded in
        // explosion_von.
        if (art == Schadensart::explosion) von = G.explosion_von[std::size_t(t)];
        schaden_zaehlen(von, t, b);

        // A weapon hit is a one-in-q draw, q being 40 for the GUN 016 and 15 for others, and only
        // when no zone is aimed at.
        const int q = G.robart[t] == kGun016 ? 40 : 15;
        if (platform::random(q) == 0 && G.zielzone == -1) {
            waffen_treffer(t);
        } else {
            // The random zone stays for explosions and falls. A weapon hit uses the aimed zone,
            // else the preset zone, else from the second hit on a roll by seitenwinkel. A first
            // hit with neither keeps the random zone and records an error text.
            int z = platform::random(6);
            if (art == Schadensart::waffe) {
                if (G.zielzone >= 0 && G.zielzone < kZones) {
                    z = G.zielzone;
                    drucken(">(gezielter Schuss erfolgreich|aimed shot successful)");
                    show().floating_text("",
                                         "(gezielter Schuss erfolgreich|aimed shot successful)");
                } else if (G.trefferzone >= 0 && G.trefferzone < kZones) {
                    z = G.trefferzone;
                } else if (G.treffernr > 1) {
                    z = attack_trefferzone(G.seitenwinkel).zone;
                } else {
                    G.fehlertext = "Attack_schaden:Trefferort unbekannt im Modus$ Waffe";
                }
            }
            // The EMP does no zone damage; it arms a failure test at 90.
            if (waffe && ist_emp(n, w)) {
                G.schadenausfallG =
                    translate("(Ausfall der Elektronik droht|Probably Electronic Shut Down) !");
                G.ausfallchance = 90;
            } else {
                const int e = zonen_treffer(t, z, b);
                if (e > 0) {
                    log("Systeme");
                    G.temp[t] += platform::random(150) + 150;
                    // System damage is at least b. A code character outside '0'..'6', like 'x',
                    // reaches no system.
                    const int s = b + platform::random(e);
                    const std::string code = zonencode(z);
                    const char c = code[platform::random(static_cast<int>(code.size()) - 1)];
                    if (c >= '0' && c <= '6') {
                        const int k = c - '0';
                        log("Systemesynr=" + std::to_string(k));
                        system_treffer(t, k, s);
                    }
                }
            }
        }
    }
    // Cleared after every hit, so only a row's first hit uses its aimed or preset zone; later hits
    // fall back to the side roll.
    G.zielzone = -1;
    G.trefferzone = -1;
}

// Each robot with pending explosion damage takes one explosion round; clearing it afterwards keeps
// a second call from applying it again.
void explosionsschaden_anwenden() {
    for (int r = 0; r <= G.maxrobG && r < kRobotSlots; ++r) {
        if (G.explosionschaden[r] == 0) continue;
        G.zielG = r;
        attack_schaden(Schadensart::explosion, -1);
        G.explosionschaden[r] = 0;
        G.explosion_von[std::size_t(r)] = -1;
    }
    G.zielG = -1;
}

void schaden_nach_aktion(int n) {
    // The last row with a target sets G.zielG.
    for (const auto& zeile : G.schaden_tab)
        if (zeile[0] >= 0) G.zielG = zeile[0];
    for (auto& zeile : G.schaden_tab) {
        // A row with a blast point gives each robot in the game within feld_xabstand + 12 pixels
        // the row's damage, credited to n. A later row overwrites an earlier one. The damage is
        // only stored here; explosionsschaden_anwenden applies it.
        if (zeile[4] < 0) continue;
        for (int r = 0; r <= G.maxrobG && r < kRobotSlots; ++r) {
            if (G.zeit[r] >= kOutOfGame) continue;
            const double dx = zeile[4] - G.xpixel[r], dy = zeile[5] - G.ypixel[r];
            if (std::lround(std::sqrt(dx * dx + dy * dy)) < feld_xabstand + 12) {
                G.explosionschaden[r] = zeile[6];
                G.explosion_von[std::size_t(r)] = n;
                log("explosionschaden");
            }
        }
        zeile[4] = zeile[5] = zeile[6] = -1;
    }
    if (G.zielG >= 0) {
        attack_schaden(Schadensart::waffe, n);
        G.zielG = -1;
    }
}

// Robots out of the game take nothing. G.zielG is saved and restored so the caller's target
// survives.
void sturzschaden(const Sturz& sturz) {
    const int r = sturz.r;
    if (!robot_index(r) || G.zeit[r] >= kOutOfGame) return;
    const int ziel = G.zielG;
    G.zielG = r;
    attack_schaden(Schadensart::fallen, -1, sturz.felder);
    G.zielG = ziel;
}

void sturz_mit_schaden(int r) {
    sturzschaden(fallen(r));
}

// Damage from the move's own fall comes first. After a bump, the robot met is checked with 30 and
// then the mover with 20. bewegen_ende runs after all of these.
void bewegen_mit_sturzschaden(int n) {
    const Bewegungsschritt schritt = bewegen(n);
    sturzschaden(schritt.sturz);
    if (schritt.gerempelt >= 0) {
        // The robot met tests first, then the mover.
        sturzschaden(nach_kollision_schwanken(schritt.gerempelt, 30));
        sturzschaden(nach_kollision_schwanken(n, 20));
    }
    bewegen_ende();
}

} // namespace tk
