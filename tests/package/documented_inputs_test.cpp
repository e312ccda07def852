// The README's table of inputs, which the manual page carries too, against the keys the program
// really answers to.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "input/key_table.h"

namespace {

struct Row {
  std::string input, effect;
};

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rows of the table under "## Using it", without its heading and the dashes under it.
std::vector<Row> input_table() {
  std::ifstream readme(VEMBA_README);
  std::vector<Row> rows;
  bool in_section = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("## ")) in_section = line == "## Using it";
    if (!in_section || !line.starts_with("| ")) continue;
    const auto middle = line.find(" | ");
    if (middle == std::string::npos || !line.ends_with(" |")) continue;
    Row row{trimmed(line.substr(2, middle - 2)), trimmed(line.substr(middle + 3, line.size() - middle - 5))};
    if (row.input == "Input" || row.input.starts_with("---")) continue;
    rows.push_back(row);
  }
  return rows;
}

// How the table names a key: the space bar by name, every other character as code.
std::string written(char character) { return character == ' ' ? "Space" : std::string("`") + character + "`"; }

TEST(DocumentedInputs, EveryKeyOfTheProgramIsInTheTableWithTheEffectOfItsRequest) {
  const std::vector<Row> rows = input_table();
  ASSERT_FALSE(rows.empty()) << "no table of inputs under \"## Using it\" in " << VEMBA_README;

  // What the user reads for each request the keys store.
  const std::map<std::int16_t, std::string> effect_of_request{
      {-1, "run backward"},
      {3, "run forward"},
      {-2, "stop; when stopped, step one picture back"},
      {2, "stop; when stopped, step one picture forward"},
  };
  for (const KeyRequest& key : key_requests) {
    SCOPED_TRACE(written(key.character));
    int naming = 0;
    for (const Row& row : rows) {
      if (row.input.find(written(key.character)) == std::string::npos) continue;
      ++naming;
      EXPECT_EQ(row.effect, effect_of_request.at(key.code));
    }
    EXPECT_EQ(naming, 1) << "rows that name the key";
  }
}

TEST(DocumentedInputs, TheTableNamesNoKeyThatTheProgramIgnores) {
  std::string keys;
  for (const KeyRequest& key : key_requests) keys += key.character;
  for (const Row& row : input_table()) {
    std::istringstream cell(row.input);
    // Every `code` span in an input cell is one character the user types.
    for (std::string part; std::getline(cell, part, '`');) {
      if (!std::getline(cell, part, '`')) break;
      EXPECT_TRUE(part.size() == 1 && keys.find(part[0]) != std::string::npos)
          << "`" << part << "` in the row '" << row.input << "'";
    }
  }
}

TEST(DocumentedInputs, EscapeAndTheDoubleClickQuit) {
  int quitting = 0;
  for (const Row& row : input_table()) {
    if (row.effect != "quit") continue;
    ++quitting;
    EXPECT_NE(row.input.find("Escape"), std::string::npos);
    EXPECT_NE(row.input.find("double-click"), std::string::npos);
  }
  EXPECT_EQ(quitting, 1);
}

}  // namespace
