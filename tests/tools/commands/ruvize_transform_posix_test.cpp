// ruvize transform driven as a user drives it: pipes, files, layouts, units,
// errors and the output file.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/tool_run.h"

namespace {

// Adds 100 to x and 200 to y.
constexpr const char* ShiftDescription =
    "FSYSTEM Local/ PLAN METER/ XYSUB 100 200/ TSYSTEM Grid/ PLAN METER/ SLUT/\n";

class RuvizeTransform : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    dir.Write("shift.txt", ShiftDescription);
  }
};

TEST_F(RuvizeTransform, KeepsTheLayoutOfEveryLine) {
  const std::string input =
      "# header stays\n"
      "1 2 3 station A\n"
      "\n"
      "  1.5,2.5,extra,columns\n"
      "1\t2\r\n"
      "-0.25e1 +4 7 # trailing note\n";
  const std::string expected =
      "# header stays\n"
      "101.0000 202.0000 3.0000 station A\n"
      "\n"
      "  101.5000,202.5000,extra,columns\n"
      "101.0000\t202.0000\r\n"
      "97.5000 204.0000 7.0000 # trailing note\n";
  ToolRun run = Run({"transform", "shift.txt"}, input);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "");  // no progress bar when standard error is no terminal
}

TEST_F(RuvizeTransform, ReadsFilesInOrderAndStandardInputForDash) {
  dir.Write("a.txt", "1 1\n");
  dir.Write("b.txt", "2 2");  // no final line end
  ToolRun run = Run({"transform", "--precision", "1", "shift.txt", "a.txt", "-", "b.txt"}, "3 3\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "101.0 201.0\n103.0 203.0\n102.0 202.0\n");
}

TEST_F(RuvizeTransform, ByteOrderMarkOfAFileIsKept) {
  ToolRun run = Run({"transform", "--precision", "1", "shift.txt"}, "\xEF\xBB\xBF" "1,1,a\n2,2\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "\xEF\xBB\xBF" "101.0,201.0,a\n102.0,202.0\n");
}

TEST_F(RuvizeTransform, ManyBatchesGiveEveryPointInOrder) {
  std::string input, expected;
  for (int i = 0; i < 20000; ++i) {
    input += std::to_string(i) + " 0\n";
    if (i % 3 == 0) input += "# note\n";
    expected += std::to_string(i + 100) + " 200\n";
    if (i % 3 == 0) expected += "# note\n";
  }
  ToolRun run = Run({"transform", "--precision", "0", "shift.txt"}, input);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
}

struct UnitCase {
  const char* source;
  const char* target;
  const char* angles;  // --angles, or "" for none
  const char* input;
  const char* expected;
};

// Chains without steps show the conversions at the two ends alone.
const UnitCase UnitCases[] = {
    {"LATLONG DEG", "LATLONG DEG", "", "59.25 18.125 12.5", "59.250000000 18.125000000 12.5000"},
    // Once read as degrees whatever the system declared.
    {"LATLONG GON", "LATLONG DEG", "", "100 50", "90.000000000 45.000000000"},
    {"LATLONG DEG", "LATLONG GON", "", "90 -45", "100.000000000 -50.000000000"},
    {"LATLONG DPT", "LATLONG DEG", "", "10.5 20", "10.500000000 20.000000000"},
    {"LATLONG GON", "LATLONG DEG", "deg", "90 45", "90.000000000 45.000000000"},
    {"LATLONG DEG", "LATLONG DEG", "gon", "100 50", "100.000000000 50.000000000"},
    {"LATLONG DEG", "LATLONG GON", "rad", "1.5 2.5", "1.50000000000 2.50000000000"},
    {"CART METER", "CART METER", "gon", "3000000 1000000 5000000",
     "3000000.0000 1000000.0000 5000000.0000"},
};

TEST_F(RuvizeTransform, GeographicEndsUseTheDeclaredOrTheChosenAngleUnit) {
  for (const UnitCase& c : UnitCases) {
    dir.Write("units.txt", std::string("FSYSTEM S/ ") + c.source + "/ TSYSTEM T/ " + c.target +
                               "/ SLUT/");
    std::vector<std::string> arguments = {"transform", "units.txt"};
    if (*c.angles != '\0') arguments.insert(arguments.end(), {"--angles", c.angles});
    ToolRun run = Run(arguments, std::string(c.input) + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, std::string(c.expected) + "\n") << c.source << " -> " << c.target << " "
                                                       << c.angles;
  }
}

TEST_F(RuvizeTransform, AnAngleUnitTheToolCannotReadIsTakenAsDegreesWithAWarning) {
  dir.Write("sec.txt", "FSYSTEM S/ LATLONG SEC/ TSYSTEM T/ LATLONG DEG/ SLUT/");
  ToolRun run = Run({"transform", "sec.txt"}, "10 20\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "10.000000000 20.000000000\n");
  EXPECT_EQ(run.err,
            "ruvize: warning: the source system's angles are declared in SEC, which the tool "
            "does not read: taking degrees (choose with --angles)\n");
  EXPECT_EQ(Run({"transform", "--angles", "deg", "sec.txt"}, "10 20\n").err, "");
}

// What the chain gives decides how the target is written; a target system
// that declares something else is warned about, by the description's warning
// and by the tool's on how it writes. The plane end under LATLONG DEG was
// once printed as degrees from radians: 377049720 38650114.
TEST_F(RuvizeTransform, TheTargetIsWrittenAsTheChainEndsItWithAWarning) {
  const char* const cases[][4] = {
      {"FSYSTEM S/ LATLONG DEG/ ELLIPSOID GRS80/ PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ "
       "TSYSTEM T/ LATLONG DEG/ SLUT/",
       "59 18\n", "6543920.3341 672319.9641\n",
       "ruvize: warning: line 1, field 1 (LATLONG): the target is declared geographic (LATLONG), "
       "but the chain gives plane (PLAN) coordinates\n  at: LATLONG DEG\n"
       "ruvize: warning: the target system is declared geographic (LATLONG) but the chain ends "
       "in plane (PLAN) coordinates: writing those\n"},
      {"FSYSTEM S/ PLAN METER/ ELLIPSOID GRS80/ PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ "
       "TSYSTEM T/ PLAN METER/ SLUT/",
       "6543920.3341 672319.9641\n", "59.000000000 18.000000000\n",
       "ruvize: warning: line 1, field 1 (PLAN): the target is declared plane (PLAN), but the "
       "chain gives geographic (LATLONG) coordinates\n  at: PLAN METER\n"
       "ruvize: warning: the target system is declared plane (PLAN) but the chain ends in "
       "geographic (LATLONG) coordinates: writing those\n"},
      {"FSYSTEM S/ LATLONG DEG/ ELLIPSOID GRS80/ GEOCART/ TSYSTEM T/ CART METER/ SLUT/",
       "0 0 0\n", "6378137.0000 0.0000 0.0000\n", ""},
  };
  for (const auto& [description, input, output, warning] : cases) {
    dir.Write("ends.txt", description);
    ToolRun run = Run({"transform", "ends.txt"}, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, output) << description;
    EXPECT_EQ(run.err, warning) << description;
  }
}

// The description's warnings, as check gives them, once per run however many
// inputs and workers; --quiet hides every warning. The meridian of 15
// arc-seconds once transformed without a word.
TEST_F(RuvizeTransform, PrintsTheDescriptionsWarningsOnceUnlessQuiet) {
  dir.Write("utm.txt",
            "FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ PLAN METER/ ELLIPSOID GRS80/\n"
            "PROJ GAUSS G 15 DEG 0 500000 0.9996/ SLUT/\n");
  dir.Write("a.txt", "59 18\n");
  dir.Write("b.txt", "60 18\n");
  dir.Write("sec.txt", "FSYSTEM S/ LATLONG SEC/ TSYSTEM T/ LATLONG DEG/ SLUT/");
  const std::string warning =
      "ruvize: warning: line 2, field 4 (15): the angle reads as 0 deg 0' 15\": fewer than three "
      "DEG fields make one packed DDMMSS number (9 DEG is 9 arc-seconds); whole degrees are "
      "D 0 0 DEG (9 0 0 DEG)\n"
      "  at: PROJ GAUSS G 15 DEG 0 500000 0.9996\n";
  const ToolRun check = Run({"check", "--strict", "utm.txt"});
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.err, warning);
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case cases[] = {
      {{"transform", "-j", "2", "utm.txt", "a.txt", "b.txt"}, warning},
      {{"transform", "-I", "utm.txt", "a.txt"}, warning},
      {{"transform", "--quiet", "utm.txt", "a.txt", "b.txt"}, ""},
      {{"transform", "-q", "sec.txt", "a.txt"}, ""},  // the tool's own warning too
  };
  for (const Case& c : cases) {
    const ToolRun run = Run(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments[1];
    EXPECT_EQ(run.err, c.err) << c.arguments[1];
    EXPECT_FALSE(run.out.empty()) << c.arguments[1];
  }
}

TEST_F(RuvizeTransform, MalformedLineNamesFileAndLineAndFails) {
  dir.Write("points.txt", "1 2\n3 north\n5 6\n");
  ToolRun run = Run({"transform", "shift.txt", "points.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "points.txt:2: y is not a number: 'north'\n");
  EXPECT_EQ(run.out, "101.0000 202.0000\n");  // what came before the bad line

  const char* const malformed[][2] = {
      {"7\n", "<stdin>:1: expected x and y, found only one field\n"},
      {"1 2\nnan 2\n", "<stdin>:2: x is not a number: 'nan'\n"},
      {"1e999 2\n", "<stdin>:1: x is not a number: '1e999'\n"},
      {"1,,\n", "<stdin>:1: y is empty\n"},
      {"0x10 2\n", "<stdin>:1: x is not a number: '0x10'\n"},
      // Once read as -5: a number takes one sign.
      {"+-5 1\n", "<stdin>:1: x is not a number: '+-5'\n"},
      {"1 -+5\n", "<stdin>:1: y is not a number: '-+5'\n"},
      // A bad field is quoted short, its control bytes escaped.
      {"\x1b[2J\x07 1\n", "<stdin>:1: x is not a number: '\\x1B[2J\\x07'\n"},
      {"1 Gr\xC3\xA5n\n", "<stdin>:1: y is not a number: 'Gr\xC3\xA5n'\n"},
  };
  for (const auto& [input, message] : malformed) {
    ToolRun bad = Run({"transform", "shift.txt"}, input);
    EXPECT_EQ(bad.status, 1) << input;
    EXPECT_EQ(bad.err, message) << input;
  }
}

TEST_F(RuvizeTransform, ALongBadFieldIsQuotedOnlyInPart) {
  const std::string field(5000, '9');
  ToolRun run = Run({"transform", "shift.txt"}, "1 " + field + "x\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "<stdin>:1: y is not a number: '" + field.substr(0, 60) + "...'\n");
}

// A lone CR once ended no line: the second northing became the first
// point's height and the second point was never transformed.
TEST_F(RuvizeTransform, EveryLineEndEndsALineAndStaysAsItWas) {
  const char* const cases[][2] = {
      {"1 2\r3 4\r", "101.0 202.0\r103.0 204.0\r"},
      {"1 2\r\n3 4\n5 6\r\r\n7 8", "101.0 202.0\r\n103.0 204.0\n105.0 206.0\r\r\n107.0 208.0\n"},
      {"# note\r\r1 2 3\r", "# note\r\r101.0 202.0 3.0\r"},
  };
  for (const auto& [input, expected] : cases) {
    ToolRun run = Run({"transform", "--precision", "1", "shift.txt"}, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
  }
}

TEST_F(RuvizeTransform, PrecisionAppliesToHeightsToo) {
  ToolRun run = Run({"transform", "--precision", "2", "shift.txt"}, "1 2 3.14159\n1 2\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "101.00 202.00 3.14\n101.00 202.00\n");
}

TEST_F(RuvizeTransform, SkipBadPassesMalformedLinesThroughAndSaysSo) {
  ToolRun run = Run({"transform", "--skip-bad", "shift.txt"}, "1 2\nabc def\n3 4\n");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "101.0000 202.0000\nabc def\n103.0000 204.0000\n");
  EXPECT_EQ(run.err, "<stdin>:2: x is not a number: 'abc' (passed through)\n");
}

TEST_F(RuvizeTransform, CompileErrorShowsCodeTextStatementAndGloss) {
  dir.Write("bad.txt", "FSYSTEM A/ PLAN METER/ GAUSS 1/ SLUT/");
  ToolRun run = Run({"transform", "bad.txt"}, "1 2\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "ruvize: cannot use description 'bad.txt': error 104\n"
            "  Felaktig signal.\n"
            "  at: GAUSS 1\n"
            "  meaning: a word that is no keyword, or a keyword the statement does not take\n");
}

// The registered pair's description, too, runs backwards.
TEST_F(RuvizeTransform, InverseRunsTheDescriptionBackwards) {
  ASSERT_EQ(Run({"register", "Local", "Grid", "shift.txt"}).status, 0);
  const std::vector<std::string> runs[] = {
      {"transform", "-I", "shift.txt"},
      {"transform", "--inverse", "--from", "Local", "--to", "Grid"},
  };
  for (const auto& arguments : runs) {
    ToolRun run = Run(arguments, "101 202 3\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1.0000 2.0000 3.0000\n");
  }
}

TEST_F(RuvizeTransform, InverseNamesTheStepWithoutOne) {
  dir.Write("fitted.txt",
            "FSYSTEM A/ PLAN METER/ XYSUB 1 2/ TSYSTEM B/ PLAN METER/\n"
            "FORMEL PLAN KONFORM 1 1000 0 0 10 20 1 0/ FORMEL HTRANS 2-PAR 0 2/ SLUT/\n");
  ToolRun run = Run({"transform", "-I", "fitted.txt"}, "1 2\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "ruvize: cannot reverse description 'fitted.txt': error 111\n"
            "  Inversen kan inte ber\xC3\xA4knas.\n"
            "  meaning: step 2 of 3, KONFORM, has no inverse\n");
}

TEST_F(RuvizeTransform, SwedishTextsReachTheTerminalAsUtf8) {
  ToolRun run = Run({"transform", "missing.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("error 4\n  Kunde ej finna filen med transformationsbeskrivningen p\xC3\xA5 "
                         "n\xC3\xA5gon av systemkatalogerna.\n"),
            std::string::npos)
      << run.err;
}

TEST_F(RuvizeTransform, OutputFileAppearsOnlyWhole) {
  dir.Write("old.txt", "previous contents\n");
  ToolRun failed = Run({"transform", "-o", "old.txt", "shift.txt"}, "1 2\nbad\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(dir.Read("old.txt"), "previous contents\n");

  ToolRun fresh = Run({"transform", "-o", "new.txt", "shift.txt"}, "1 2\nbad\n");
  EXPECT_EQ(fresh.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("new.txt")));

  ToolRun done = Run({"transform", "-o", "old.txt", "shift.txt"}, "1 2\n");
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.out, "");
  EXPECT_EQ(dir.Read("old.txt"), "101.0000 202.0000\n");

  int files = 0;  // no temporary file is left behind
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 3);  // TFELLIPS.TXT, shift.txt and old.txt
}

TEST_F(RuvizeTransform, OutputIntoAMissingDirectoryFails) {
  ToolRun run = Run({"transform", "-o", "no/such/dir/out.txt", "shift.txt"}, "1 2\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot create no/such/dir/out.txt"), std::string::npos) << run.err;
}

TEST_F(RuvizeTransform, UnreadableInputsFail) {
  std::filesystem::create_directory(dir.File("folder"));
  const char* const inputs[] = {"absent.txt", "folder"};
  for (const char* input : inputs) {
    ToolRun run = Run({"transform", "shift.txt", input});
    EXPECT_EQ(run.status, 1) << input;
    EXPECT_NE(run.err.find(std::string("cannot ")), std::string::npos) << run.err;
  }
}

TEST_F(RuvizeTransform, UsageErrorsExitWithTwo) {
  const std::vector<std::string> usages[] = {
      {},
      {"transform"},
      {"transform", "--from", "A", "shift.txt"},
      {"transform", "--angles", "mil", "shift.txt"},
      {"transform", "--precision", "40", "shift.txt"},
      {"frobnicate"},
  };
  for (const auto& arguments : usages) {
    ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 2) << (arguments.empty() ? "" : arguments.front()) << run.err;
  }
  EXPECT_EQ(Run({"transform", "--help"}).status, 0);
}

}  // namespace
