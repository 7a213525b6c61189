// Pictures of the battle screen: weapon and effect sprites, the cursor pictures of the button
// menus, the robot panel background, the side-tinted robot sprites and the large robot
// drawing beside the menus.
#include "presentation/robot_images.h"

#include "core/game_state.h"
#include "core/log.h"
#include "presentation/draw_util.h"

#include <cmath>
#include <string>

namespace tk {

using namespace zeichnen;
namespace pf = platform;

namespace {

// Work slots for the two pictures of one robot while its sprites are made.
constexpr int kLadeBild = 312;
constexpr int kLadeBildLiegend = 313;

// Logging off while a robot picture is drawn pixel by pixel; restored on every way out.
class OhneProtokoll {
  public:
    OhneProtokoll() : alt_(G.protokoll) { G.protokoll = NEIN; }
    ~OhneProtokoll() { G.protokoll = alt_; }
    // Copying is deleted so that no second object can put the saved flag back a second time.
    OhneProtokoll(const OhneProtokoll&) = delete;
    OhneProtokoll& operator=(const OhneProtokoll&) = delete;

  private:
    int alt_;
};

// Two slanted strokes, sharp over a softened copy of themselves.
void cursor_bild(int slot, int w, int h, pf::Color seite, const int (*striche)[4], int anzahl) {
    // Nothing is drawn when the slot cannot be created or cannot become the drawing target.
    if (!pf::create_picture(slot, w, h)) return;
    auto ziel = pf::DrawingScope::picture(slot);
    if (!ziel.ok()) return;
    pf::clear(farbe(G.hintergrundfarbe));
    const auto malen = [&] {
        for (int i = 0; i < anzahl; ++i)
            pf::line(striche[i][0], striche[i][1], striche[i][2], striche[i][3], seite);
    };
    // The strokes are drawn, the whole picture is softened, and the strokes are drawn once more on
    // top; softening after both passes would blur the sharp strokes as well. TK_weichzeichnen
    // counts its end points, so 0..w-1 by 0..h-1 is the full picture.
    malen();
    TK_weichzeichnen(0, 0, w - 1, h - 1, 0);
    malen();
}

std::string waffen_datei(int k) {
    const std::string normal = bildpfad("waf" + std::to_string(k) + ".bmp");
    // In retro mode the RETRO file is used when it exists, and the normal file otherwise.
    if (!retro()) return normal;
    const std::string alt = bildpfad("RETROwaf" + std::to_string(k) + ".bmp");
    return pf::file_exists(alt) ? alt : normal;
}

bool schwarz(pf::Color c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}

// Blends one channel, weighting the side colour 0.3 against the pixel's 1.0 and dividing by 1.3;
// side 255 over pixel 100 gives (76.5 + 100) / 1.3 ≈ 136.
int kanal(int seite, int punkt) {
    return static_cast<int>(std::lround((0.3 * seite + punkt) / 1.3));
}

} // namespace

void sprites_laden() {
    log("proc sprites_laden");
    // These colours are set before the cursor pictures are made below, so the pictures are drawn
    // in the retro colours.
    if (retro()) {
        G.hintergrundfarbe = Rgb{0, 0, 0};
        G.spielerfarbe[1] = Rgb{255, 255, 0};
    }
    // Each row holds the four arguments of one pf::line call: two strokes for the horizontal
    // cursor, four for the vertical one.
    static constexpr int kWaagrecht[2][4] = {{2, 7, 55, -5}, {3, 12, 56, -5}};
    static constexpr int kSenkrecht[4][4] = {
        {2, 7, 15, -3}, {3, 9, 16, -3}, {13, 2, 7, 3}, {13, 10, 7, -5}};
    // Each player gets one horizontal and one vertical cursor picture in its own colour, in slots
    // kCursorBildH + p and kCursorBildV + p.
    for (int p = 0; p < kPlayers; ++p) {
        cursor_bild(kCursorBildH + p, 60, 15, farbe(G.spielerfarbe[p]), kWaagrecht, 2);
        cursor_bild(kCursorBildV + p, 21, 12, farbe(G.spielerfarbe[p]), kSenkrecht, 4);
    }
    for (int k = 0; k < kWafSprites; ++k) {
        // Sprites 4 and 7 are keyed on magenta, all the others on black.
        const pf::Color transparent = (k == 4 || k == 7) ? pf::rgb(255, 0, 255) : pf::rgb(0, 0, 0);
        // A missing weapon file is only logged; the loop goes on, and sprites_geladen is still set
        // at the end.
        if (!pf::load_sprite(kWafSprite + k, waffen_datei(k), transparent))
            log("sprites_laden: waf" + std::to_string(k) + " fehlt");
    }
    pf::load_picture(kPanelBild, bildpfad(retro() ? "RETROimage2.png" : "image2.png"));
    G.sprites_geladen = true;
}

void robbild_vorbereiten(int i) {
    // Returns before touching any slot when the slot index is invalid or the type is unknown.
    if (!robot_index(i)) return;
    const int t = G.robart[i];
    if (t < 0 || t >= kRobotTypes) return;
    OhneProtokoll still;

    const bool stehend = pf::load_picture(kLadeBild, bildpfad("rob" + std::to_string(t) + ".bmp"));
    const bool liegend =
        pf::load_picture(kLadeBildLiegend, bildpfad("rob" + std::to_string(t) + "L.bmp"));
    if (!stehend || !liegend) {
        // Without its pictures the robot draws nothing, not even a side mark.
        log("robbild_vorbereiten: Bild fehlt fuer Typ " + std::to_string(t));
        pf::free_sprite(i);
        pf::free_sprite(i + kLiegendSprite);
    } else if (pf::is_screen_active()) {
        auto schirm = pf::DrawingScope::screen();
        const pf::Color seite = seitenfarbe(i);
        pf::clear(farbe(G.hintergrundfarbe));
        // The black work area keeps the tint and the side mark off the background colour.
        pf::drawing_mode(pf::Mode::Default);
        pf::box(20, 20, 32, 64, kSchwarz);
        // The standing picture fills rows 20..51 and the lying one rows 52..83, both 32 wide from
        // x 20; the recolour loops and both grabs depend on this layout.
        pf::draw_picture(kLadeBild, 20, 20);
        pf::draw_picture(kLadeBildLiegend, 20, 52);

        for (int x = 20; x < 52; ++x) {
            for (int y = 20; y < 84; ++y) {
                const pf::Color p = pf::point(x, y);
                // Black stays black and acts as transparent. In retro mode every other pixel
                // becomes the side colour; otherwise each channel is blended through kanal.
                if (schwarz(p)) continue;
                if (retro()) {
                    pf::plot(x, y, seite);
                } else {
                    pf::plot(
                        x, y,
                        pf::rgb(kanal(seite.r, p.r), kanal(seite.g, p.g), kanal(seite.b, p.b)));
                }
            }
        }

        // Scans column 36, the middle of the standing picture, for its first non-black pixel;
        // bild_oben is 16 minus that row, so a pixel at y 24 (row 4) gives 12, and an all-black
        // column leaves 0.
        G.bild_oben[i] = 0;
        for (int j = 0; j < 32; ++j) {
            if (!schwarz(pf::point(36, 20 + j))) {
                G.bild_oben[i] = 16 - j;
                break;
            }
        }
        // A swarm always gets 14, whatever the scan found.
        if (G.schwarm[i] == 1) G.bild_oben[i] = 14;

        if (!retro()) {
            // Swarms and types 9 and 10 get two small side-coloured squares; every other type gets
            // a dark circle of radius 3 under a side-coloured one of radius 2. Both marks sit 16
            // rows into each of the two pictures.
            if (G.schwarm[i] == 1 || t == 9 || t == 10) {
                pf::box(35, 35, 2, 3, seite);
                pf::box(35, 67, 2, 3, seite);
            } else {
                for (int cy : {36, 68}) {
                    pf::circle(36, cy, 3, pf::rgb(17, 0, 0));
                    pf::circle(36, cy, 2, seite);
                }
            }
        }
        // The standing half becomes sprite i and the lying half sprite i + kLiegendSprite.
        pf::grab_sprite(i, 20, 20, 32, 32);
        pf::grab_sprite(i + kLiegendSprite, 20, 52, 32, 32);
    }
    // Every path that got past the index and type checks frees both work slots here.
    pf::free_picture(kLadeBild);
    pf::free_picture(kLadeBildLiegend);
}

void malen_robzeichnung(int n, int x, int y, int hoehe, Rgb rahmen) {
    if (!robot_index(n)) return;
    const int t = G.robart[n];
    // The large picture is cached by type and reloaded only when the type changes. A type whose
    // load failed is kept in robimageG_fehltyp, so later calls skip the file access and just
    // return.
    if (t != G.robimageG_typ) {
        robzeichnung_freigeben();
        if (t >= 0 && t < kRobotTypes && t != G.robimageG_fehltyp &&
            pf::load_picture(kRobImageBild, bildpfad("rob" + std::to_string(t) + "_3D.bmp"))) {
            G.robimageG_typ = t;
            G.robimageG_fehltyp = -1;
        } else {
            G.robimageG_fehltyp = t;
        }
    }
    if (G.robimageG_typ < 0 || !pf::picture_exists(kRobImageBild)) return;

    int w = pf::picture_width(kRobImageBild);
    int h = pf::picture_height(kRobImageBild);
    // Scales the width with the height to keep the proportions: a 200 x 100 picture asked for
    // hoehe 50 becomes 100 x 50.
    if (hoehe != -1 && h > 0) {
        w = static_cast<int>(std::lround(static_cast<double>(w) * hoehe / h));
        h = hoehe;
    }
    // x = -1 leaves 10 pixels to the right edge; x = -30 puts the picture's right edge 30 pixels
    // from the screen edge.
    if (x == -1) {
        x = pf::kScreenWidth - w - 10;
    } else if (x < -1) {
        x = x + pf::kScreenWidth - w;
    }
    pf::draw_picture_scaled(kRobImageBild, x, y, w, h);
    // The frame is an outline 2 pixels outside the picture, and the mode goes back to Default
    // afterwards.
    pf::drawing_mode(pf::Mode::Outlined);
    pf::box(x - 2, y - 2, w + 4, h + 4, farbe(rahmen));
    pf::drawing_mode(pf::Mode::Default);
}

bool robzeichnung_freigeben() {
    const bool da = pf::picture_exists(kRobImageBild);
    if (da) pf::free_picture(kRobImageBild);
    // The type is reset even when no picture was loaded, so the next malen_robzeichnung call looks
    // at its type afresh.
    G.robimageG_typ = -1;
    return da;
}

void TK_weichzeichnen(int x0, int y0, int breite, int hoehe, int streuung) {
    // Only warns: scattered plots can land up to streuung pixels left of or above the rectangle.
    // The softening still runs after the box.
    if (x0 - streuung < 0 || y0 - streuung < 0)
        pf::message_box("TK_weichzeichnen FEHLER", "PLOT ausserhalb des Fensters möglich");
    const int x1 = x0 + breite;
    const int y1 = y0 + hoehe;
    // The end points are inclusive, so the rectangle covers breite + 1 by hoehe + 1 points.
    for (int j = x0; j <= x1; ++j) {
        for (int k = y0; k <= y1; ++k) {
            // Each point becomes the mean of up to four direct neighbours, without itself. Left
            // and upper neighbours are read whenever their coordinate is at least 0, even outside
            // the rectangle; right and lower ones only inside it.
            int r = 0, g = 0, b = 0, d = 0;
            const auto lesen = [&](int px, int py) {
                const pf::Color c = pf::point(px, py);
                r += c.r;
                g += c.g;
                b += c.b;
                ++d;
            };
            if (j > 0) lesen(j - 1, k);
            if (j < x1) lesen(j + 1, k);
            if (k > 0) lesen(j, k - 1);
            if (k < y1) lesen(j, k + 1);
            if (d == 0) continue; // a single point at the origin has nobody to average with
            // Integer division truncates: neighbours summing to 301 over 4 give 75. Points are
            // read and written on the same target in one pass, so later points average neighbours
            // that were already softened.
            const pf::Color neu = pf::rgb(r / d, g / d, b / d);
            if (streuung > 0) {
                pf::plot(j + zufall(2 * streuung) - streuung, k + zufall(2 * streuung) - streuung,
                         neu);
            } else {
                pf::plot(j, k, neu);
            }
        }
    }
}

GrafikFreigabe grafik_freigeben() {
    GrafikFreigabe f;
    // Only slots that really held a sprite are counted, for both the standing and the lying sprite
    // of every robot slot.
    for (int i = 0; i < kRobotSlots; ++i) {
        for (int slot : {i, i + kLiegendSprite}) {
            if (pf::sprite_exists(slot)) {
                pf::free_sprite(slot);
                ++f.sprites;
            }
        }
    }
    for (int k = 0; k < kWafSprites; ++k) {
        if (pf::sprite_exists(kWafSprite + k)) {
            pf::free_sprite(kWafSprite + k);
            ++f.wafsprites;
        }
    }
    // The range 300..310 covers the cursor pictures and the panel background; the large robot
    // picture in 311 is freed separately below.
    for (int slot = kCursorBildH; slot <= kPanelBild; ++slot) {
        if (pf::picture_exists(slot)) {
            pf::free_picture(slot);
            ++f.bilder;
        }
    }
    if (robzeichnung_freigeben()) ++f.bilder;
    // The failed type is forgotten so that a later call may try its file again, and the sprites
    // are marked as not loaded.
    G.robimageG_fehltyp = -1;
    G.sprites_geladen = false;
    return f;
}

} // namespace tk
