// Writes the constants that the browser site shares with the program, taken from the program's
// own headers, so that none of the site's scripts, page or style says one a second time:
//   constants.js     for the page's scripts and the program's worker: vembaWindow (the window's
//                    sizes, colours and fatal report words) and vembaInput (what the page's input
//                    events carry, as the program reads them)
//   constants.cmake  the values the page, its style and its manifest (app/web/site/*.in) are
//                    filled with by the build (app/web/write_site_pages.cmake)
// Usage: vemba-site-constants <folder>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/fatal_error_report.h"
#include "app/area_input.h"
#include "app/web/page_event.h"
#include "app/web/page_event_decoder.h"
#include "app/window_layout.h"
#include "input/key_table.h"

namespace {

// ---- What the site takes from the program ----

constexpr std::array<std::pair<const char*, Colour>, 5> kColours{{
    {"EDGE_OUTER_SHADOW", kEdgeOuterShadow},
    {"EDGE_INNER_SHADOW", kEdgeInnerShadow},
    {"EDGE_OUTER_HIGHLIGHT", kEdgeOuterHighlight},
    {"EDGE_INNER_HIGHLIGHT", kEdgeInnerHighlight},
    {"CONTROL_BACKGROUND", kControlBackground},
}};

constexpr std::array<std::pair<const char*, PageEvent::Kind>, 6> kEventKinds{{
    {"CHARACTER", PageEvent::character},
    {"MOVE", PageEvent::move},
    {"PRESS", PageEvent::press},
    {"RELEASE", PageEvent::release},
    {"SECOND_PRESS", PageEvent::second_press},
    {"LET_GO", PageEvent::let_go},
}};

// The page writes an event's fields as an array, which the worker copies into a PageEvent as it
// is: in the order of the fields in memory.
constexpr std::array<std::pair<const char*, std::size_t>, 6> kEventFields{{
    {"kind", offsetof(PageEvent, kind)},
    {"a", offsetof(PageEvent, a)},
    {"b", offsetof(PageEvent, b)},
    {"button", offsetof(PageEvent, button)},
    {"buttons", offsetof(PageEvent, buttons)},
    {"shift", offsetof(PageEvent, shift)},
}};
static_assert(kEventFields.size() * sizeof(std::int32_t) == sizeof(PageEvent), "every field of PageEvent is named");

// The buttons the page numbers (0 left, 1 middle, 2 right), for their bits in its mask of held
// buttons, which the program takes as its own.
constexpr int kPageButtons = 3;

// Keys whose characters reach a page only as key-downs, by the browser's name for the key:
// Escape, which never fires a keypress, and Backspace, which the page keeps from going back a
// page. Either reaches the program as the character a desktop's key types.
constexpr std::array<std::pair<const char*, std::int16_t>, 2> kKeyDownCharacters{{
    {"Escape", escape_key},
    {"Backspace", '\b'},
}};

// The touch screen's bar of commands (index.html): each button types its key's character.
constexpr std::array<std::pair<const char*, std::int16_t>, 5> kBarCommands{{
    {"RUN_BACKWARD", '-'},
    {"STEP_BACK", '/'},
    {"STEP_FORWARD", ' '},
    {"RUN_FORWARD", '+'},
    {"QUIT", escape_key},
}};

constexpr bool is_program_key(std::int16_t character) {
  if (character == escape_key) return true;
  return std::any_of(key_requests.begin(), key_requests.end(),
                     [character](const KeyRequest& key) { return key.character == character; });
}
static_assert(std::all_of(kBarCommands.begin(), kBarCommands.end(),
                          [](const auto& command) { return is_program_key(command.second); }),
              "the bar types only characters the program answers to");

// ---- How they are written ----

// The words go into JavaScript strings, HTML text and CMake strings as they are: printable ASCII
// without a character that any of those reads as markup or an escape. Anything else stops the
// build rather than reaching the page changed.
std::string plain(std::string_view text) {
  for (const char character : text) {
    if (character < ' ' || character > '~' || std::string_view("\"\\<>&$").find(character) != std::string_view::npos) {
      throw std::runtime_error("a character the site's files would have to escape in \"" + std::string(text) + "\"");
    }
  }
  return std::string(text);
}

std::string js_string(std::string_view text) { return '"' + plain(text) + '"'; }

std::string rgb(Colour colour) {
  return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue) +
         ")";
}

std::string hex(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// A page title collapses runs of spaces, which are part of the caption: they are kept as
// non-breaking ones.
std::string title_html(std::string_view caption) {
  std::string title;
  for (const char character : plain(caption)) {
    title += character == ' ' ? std::string("&nbsp;") : std::string(1, character);
  }
  return title;
}

std::string constants_js() {
  std::ostringstream out;
  out << "// Written by the build (vemba-site-constants) from the program's headers. Loaded first, by the\n"
         "// page and in the worker.\n"
         "'use strict';\n\n";

  out << "self.vembaWindow = Object.freeze({\n"
      << "  // Picture1 as the window shows it, and its sunken edge.\n"
      << "  AREA_WIDTH: " << kPictureAreaWidth << ",\n"
      << "  AREA_HEIGHT: " << kClientHeight << ",\n"
      << "  EDGE: " << kEdgeWidth << ",\n"
      << "  // The frame a desktop draws around the window, kept as the page's margin.\n"
      << "  FRAME_WIDTH: " << kWindowFrameWidth << ",\n"
      << "  // The classic desktop's colours for the edge and a control's face.\n";
  for (const auto& [name, colour] : kColours) out << "  " << name << ": " << js_string(rgb(colour)) << ",\n";
  out << "  // What a fatal report says: never an empty cause.\n"
      << "  fatalReportText: cause => " << js_string(kFatalReportPrefix) << " + (cause || " << js_string(kUnknownFault)
      << "),\n"
      << "});\n\n";

  out << "self.vembaInput = Object.freeze({\n"
      << "  // The kinds of the events the page forwards to the program.\n";
  for (const auto& [name, kind] : kEventKinds) out << "  " << name << ": " << static_cast<int>(kind) << ",\n";
  out << "  // The highest character code a character event carries.\n"
      << "  MAX_CHARACTER: " << PageEvent::max_character << ",\n";

  auto fields = kEventFields;
  std::sort(fields.begin(), fields.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  out << "  // An event's fields, in the order the page writes them.\n"
      << "  EVENT_FIELDS: Object.freeze([";
  for (std::size_t i = 0; i < fields.size(); ++i) out << (i > 0 ? ", " : "") << js_string(fields[i].first);
  out << "]),\n";

  out << "  // The bits of the shift keys in a mask of held keys.\n"
      << "  SHIFT: " << ShiftKeys::shift << ",\n"
      << "  CTRL: " << ShiftKeys::ctrl << ",\n"
      << "  ALT: " << ShiftKeys::alt << ",\n"
      << "  // The bit of each button in a mask of held buttons, by the page's number for it.\n"
      << "  BUTTON_BITS: Object.freeze([";
  for (int button = 0; button < kPageButtons; ++button) {
    out << (button > 0 ? ", " : "") << button_bit(page_decoding::pointer_button(button));
  }
  out << "]),\n";

  out << "  // The characters of the program's keys.\n"
      << "  KEY_CHARACTERS: Object.freeze([";
  for (std::size_t i = 0; i < key_requests.size(); ++i) {
    out << (i > 0 ? ", " : "") << static_cast<int>(key_requests[i].character);
  }
  out << "]),\n"
      << "  // The characters of the keys that reach the page only as key-downs, by the browser's name for the key.\n"
      << "  KEY_DOWN_CHARACTERS: Object.freeze({";
  for (std::size_t i = 0; i < kKeyDownCharacters.size(); ++i) {
    out << (i > 0 ? ", " : "") << js_string(kKeyDownCharacters[i].first) << ": " << kKeyDownCharacters[i].second;
  }
  out << "}),\n"
      << "});\n";
  return out.str();
}

std::string constants_cmake() {
  std::ostringstream out;
  out << "# Written by the build (vemba-site-constants) from the program's headers: the values the\n"
         "# site's page, style and manifest are filled with.\n";
  // Every value is a number, a colour or plain words (in HTML, with its entities): nothing that a
  // CMake string would read as an escape or a variable.
  const auto set = [&out](std::string_view name, const std::string& value) {
    out << "set(VEMBA_" << name << " \"" << value << "\")\n";
  };
  set("AREA_WIDTH", std::to_string(kPictureAreaWidth));
  set("AREA_HEIGHT", std::to_string(kClientHeight));
  set("FRAME_WIDTH", std::to_string(kWindowFrameWidth));
  set("TITLE_BAR_HEIGHT", std::to_string(kTitleBarHeight));
  for (const auto& [name, colour] : kColours) set(std::string(name) + "_HEX", hex(colour));
  set("CAPTION", plain(kCaption));
  set("CAPTION_HTML", title_html(kCaption));
  for (const auto& [name, character] : kBarCommands) set(std::string(name) + "_CHARACTER", std::to_string(character));
  return out.str();
}

void write(const std::filesystem::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary);
  out << content;
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    std::filesystem::create_directories(folder);
    write(folder / "constants.js", constants_js());
    write(folder / "constants.cmake", constants_cmake());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
