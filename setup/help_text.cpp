// The short manual, built into the program. Each line holds both languages.
#include "setup/help_text.h"

#include <iterator>

namespace tk {

namespace {

// Each entry is one help line, and adjacent string literals join into a single entry, so a line
// split over several source lines is still one line. A line of the form "(German|English)" holds
// both languages for translation when drawn. A lone "$" starts a new page; since the first entry
// is "$", page 0 is empty and the page marked 1 is page 1 for hilfeseite_lesen. The last page, ""
// and "Viel Spass...", has no closing "$", so the array simply ends there.
constexpr std::string_view kHilfe[] = {
    "$",
    // 1
    "(Kurzanleitung TK Tessarok  - Stand Dezember 2026 -|Short manual TK Tessarok  - as of De"
    "cember 2026 -)",
    "",
    "Dieses Spiel wird ohne jede Gewährleistung weitergegeben. Wer es benutzt, tut es auf eig"
    "ene Gefahr.",
    "This game comes without any warranty. Whoever uses it does so at their own risk.",
    "",
    "(Am besten steuert man mit der Tastatur:|The keyboard is the best way to steer:)",
    "(   Spieler 1: A / W / S / D und Leertaste|   player 1: A / W / S / D and space)",
    "(   Spieler 2: Cursortasten und Enter|   player 2: cursor keys and Enter)",
    "(Maus und Gamepad gehen auch; die Steuerung wählt jeder Spieler im Aufstellungsbild.|Mou"
    "se and gamepad work too; every player chooses the control on the setup screen.)",
    "$",
    // 2
    "(Versionshinweise|Release notes)",
    "",
    "(- zwei bis vier Spieler, Menschen und Computer gemischt, bis zu sechs Roboter je Spiele"
    "r|- two to four players, humans and computer mixed, up to six robots each)",
    "(- 13 Robotertypen, Zufallsroboter und geheime Roboter|- 13 robot types, random robots a"
    "nd secret robots)",
    "(- eigene Landschaften mit dem Landschaftsgenerator, auch im Retro-Stil|- your own lands"
    "capes with the landscape creator, also in retro style)",
    "(- Missionen: DEFEND AREA und PROTECT ROBOT|- missions: DEFEND AREA and PROTECT ROBOT)",
    "(- Spielstand speichern und laden [Scenario]|- save and load a battle [scenario])",
    "$",
    // 3
    "(Das Prinzip|The principle)",
    "",
    "(Es gibt keine Runden. Jede Aktion - laufen, rennen, drehen, angreifen, springen ... -|T"
    "here are no rounds. Every action - walk, run, turn, attack, jump ... -)",
    "(kostet Zeit. Wie viel, hängt vom Gelände und vom Zustand des Roboters ab.|costs time. H"
    "ow much depends on the terrain and on the robot's condition.)",
    "(Der Roboter mit dem kleinsten Zeitkonto ist als nächster dran und darf handeln.|The rob"
    "ot with the lowest time account is due next and may act.)",
    "(Ein schneller, leichter Roboter kommt also öfter zum Zug als ein schwerer.|A fast, ligh"
    "t robot therefore acts more often than a heavy one.)",
    "$",
    // 4
    "(Beispiele|Examples)",
    "",
    "(- Rennen kostet weniger Zeit als Gehen, ist aber unsicherer [Sturzgefahr].|- Running co"
    "sts less time than walking but is less safe [you may fall].)",
    "(- Ein Schuss kostet etwa 10 Zeiteinheiten, zwei 14, drei 18.|- One shot costs about 10 "
    "time units, two 14, three 18.)",
    "(- Hitze: ab etwa 1500 Grad schaltet der Roboter ab, über 2000 Grad explodiert er.|- Hea"
    "t: from about 1500 degrees the robot shuts down, above 2000 degrees it explodes.)",
    "(- Wer höher steht, hat beim Angriff einen Vorteil. Wald schützt.|- The higher attacker "
    "has an advantage. Forest protects.)",
    "(- Ziele näher als 60 Pixel trifft man leichter, weiter als 300 Pixel schwerer.|- Target"
    "s nearer than 60 pixels are easier to hit, farther than 300 pixels harder.)",
    "(- Mit den Zifferntasten zielt man auf einzelne Zonen des Gegners.|- The digit keys aim "
    "at single zones of the enemy.)",
    "(- Dreh einem Gegner nie den Rücken zu: hinten ist die Panzerung dünn.|- Never turn your"
    " back to an enemy: the armour is thin at the back.)",
    "(- Mehrere Waffen können zusammen feuern [Gruppenfeuer].|- Several weapons can fire toge"
    "ther [group fire].)",
    "$",
    // 5
    "(Angreifen während einer Bewegung spart Zeit.|Attacking during a move saves time.)",
    "",
    "(Die Befehle:|The commands:)",
    "(  MOVE      gehen oder rennen zu einem Feld|  MOVE      walk or run to a field)",
    "(  TURN      drehen um 60 Grad|  TURN      turn by 60 degrees)",
    "(  STAND UP  aufstehen nach einem Sturz|  STAND UP  get up after a fall)",
    "(  BACK      einen Schritt rückwärts|  BACK      one step back)",
    "(  JUMP UP   abheben [Springer und Flieger]|  JUMP UP   take off [jumpers and flyers])",
    "(  JUMP 3    ein Sprung über drei Felder|  JUMP 3    a jump over three fields)",
    "(  LANDING   landen|  LANDING   land)",
    "(  WAIT10    zehn Zeiteinheiten warten|  WAIT10    wait ten time units)",
    "(  WAITMOVE  warten, bis die Bewegung fertig ist|  WAITMOVE  wait until the move is done"
    ")",
    "(  STATUS    Zustand aller Systeme ansehen|  STATUS    look at the state of every system"
    ")",
    "$",
    // 6
    "ZividUdozoz",
    "",
    "(ZividUdozoz graben sich ein, solange sie nicht bewegt werden:|ZividUdozoz dig in while "
    "they are not moved:)",
    "(bis zu 90 % Deckung in 30 Zeiteinheiten. Jede Bewegung macht das zunichte.|up to 90 % c"
    "over in 30 time units. Every move undoes it.)",
    "$",
    // 7
    "(Die Extras|The extras)",
    "",
    "(  Statusspy       zeigt den Zustand eines gegnerischen Roboters|  Statusspy       shows"
    " the state of an enemy robot)",
    "(  SpeedJump100 [3] ein weiter Sprung, dreimal einsetzbar|  SpeedJump100 [3] a long jump"
    ", three times)",
    "(  Smoke200 [2]    eine Rauchwand gegen Sicht, zweimal einsetzbar|  Smoke200 [2]    a wa"
    "ll of smoke against sight, twice)",
    "(  Eject           die Crew verlässt den Roboter|  Eject           the crew leaves the r"
    "obot)",
    "(  Hijack          einen fremden Roboter übernehmen|  Hijack          take over an enemy"
    " robot)",
    "(  Tarnschirm      eine Weile unsichtbar|  Tarnschirm      invisible for a while)",
    "(  Orbitstrike     ein Schlag aus dem Orbit auf ein Zielgebiet|  Orbitstrike     a strik"
    "e from orbit on a target area)",
    "$",
    // 8
    "(Zu den Waffen|About the weapons)",
    "",
    "(- Raketen mit hoher Flugbahn treffen auch hinter Bergen.|- Rockets on a high flight pat"
    "h hit behind mountains too.)",
    "(- Der Schwarmwerfer streut viele kleine Geschosse.|- The swarm launcher scatters many s"
    "mall missiles.)",
    "(- Die Hochgeschwindigkeitskanone trifft hart, wird aber heiß.|- The high-speed gun hits"
    " hard but runs hot.)",
    "(- Der Derevuzu schlägt erst nach einiger Zeit ein.|- The Derevuzu strikes only after a "
    "while.)",
    "(- Der EMP legt die Systeme des Ziels lahm.|- The EMP paralyses the target's systems.)",
    "$",
    // 9
    "(Maus und Tasten|Mouse and keys)",
    "",
    "(- Rechtsklick auf freies Land: automatische Bewegung dorthin.|- Right click on free lan"
    "d: automatic move there.)",
    "(- Rechtsklick auf einen Gegner: automatischer Angriff.|- Right click on an enemy: autom"
    "atic attack.)",
    "(- Rechtsklick auf einen eigenen Roboter: Automatik aus.|- Right click on an own robot: "
    "automation off.)",
    "(- Linksklick: Schussfeld und Gelände eines Feldes anzeigen.|- Left click: show the fiel"
    "d of fire and the terrain of a field.)",
    "(- ESC: Spielmenü [speichern, beenden].  F1: Einstellungen.|- ESC: game menu [save, quit"
    "].  F1: settings.)",
    "$",
    // 10
    "(Wenn etwas nicht klappt|When something goes wrong)",
    "",
    "(- Landschaften heißen land0 bis land999 [.bmp und .dat] ohne Lücke im Ordner land.|- La"
    "ndscapes are called land0 to land999 [.bmp and .dat] without a gap in the folder land.)",
    "(- Neue Landschaften macht der Landschaftsgenerator [erstellen im Aufstellungsbild].|- T"
    "he landscape creator makes new ones [create on the setup screen].)",
    "(- Retro-Landschaften schalten die Retro-Grafik ein.|- Retro landscapes switch the retro"
    " graphics on.)",
    "(- Hintergrundgeräusche sind die WAV-Dateien im Ordner hgs; _LAUT50_ im Namen|- Backgrou"
    "nd sounds are the WAV files in the folder hgs; _LAUT50_ in the name)",
    "(  setzt ihre Lautstärke auf 50.|  sets their volume to 50.)",
    "$",
    // 11
    "",
    "Viel Spass...",
};

} // namespace

// Hands out a view of the whole static array, "$" markers included, without copying. Because
// kHilfe has static storage, the span stays valid for the whole run. Callers that want pages
// rather than raw lines use hilfeseite_lesen.
std::span<const std::string_view> hilfetext() {
    return std::span<const std::string_view>(kHilfe);
}

// Finds page p in one pass over the array, counting "$" markers in seite and remembering in anfang
// the index just after the latest marker. For p = 0 the very first entry is a marker with seite ==
// p, so the loop stops at once and the result is an empty span with letzte false. A negative p, or
// a p past the last page, never matches, and the result is likewise empty and not last.
Hilfeseite hilfeseite_lesen(int p) {
    Hilfeseite s;
    int seite = 0;
    std::size_t anfang = 0;
    // The pass ends early either at the marker closing page p or at the final line; otherwise it
    // runs to the end of the array.
    for (std::size_t i = 0; i < std::size(kHilfe); ++i) {
        // A marker equal to the page sought is the one that closes page p, so the loop stops and
        // the marker itself never enters zeilen. Any other marker opens the next page: seite goes
        // up and the page's first line is at i + 1.
        if (kHilfe[i] == "$") {
            if (seite == p) break;
            ++seite;
            anfang = i + 1;
            continue;
        }
        // Lines of the pages before p are skipped; they only move seite and anfang along.
        if (seite != p) continue;
        // Rebuilt on every line of page p, so zeilen always runs from anfang through i and holds
        // the complete page once the loop stops. Trace for p = 1: the marker at index 0 sets seite
        // 1 and anfang 1. Indices 1 to 10 each widen the span, and the marker at index 11 breaks,
        // leaving subspan(1, 10).
        s.zeilen = std::span<const std::string_view>(kHilfe).subspan(anfang, i + 1 - anfang);
        // The last page has no closing marker, so its final text is what identifies it. Reaching
        // that line both sets letzte and ends the page.
        if (kHilfe[i] == "Viel Spass...") {
            s.letzte = true;
            break;
        }
    }
    // Returned by value; the span inside still points into kHilfe.
    return s;
}

} // namespace tk
