// The registry, catalogue and check commands of ruvize on a temporary
// configuration directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/tool_run.h"

namespace {

constexpr const char* ShiftDescription =
    "FSYSTEM Local/ PLAN METER/ XYSUB 100 200/ TSYSTEM Grid/ PLAN METER/ SLUT/\n";

constexpr const char* GaussDescription =
    "FSYSTEM WGS 84 geographic/ LATLONG DEG/\n"
    "TSYSTEM National grid/ PLAN METER/\n"
    "ELLIPSOID GRS80/\n"
    "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/\n"
    "SLUT/\n";

using RuvizeRegistry = ToolTest;

TEST_F(RuvizeRegistry, RegisteredPairsAreListedAndUsedByTransform) {
  dir.Write("shift.txt", ShiftDescription);
  EXPECT_EQ(Run({"register", "Grid  A 2.5 V", "National B", "shift.txt"}).status, 0);
  EXPECT_EQ(Run({"register", "Bay", "Cape", "other.txt"}).status, 0);

  ToolRun pairs = Run({"pairs"});
  EXPECT_EQ(pairs.status, 0) << pairs.err;
  EXPECT_EQ(pairs.out, "Bay\tCape\tother.txt\nGrid A 2.5 V\tNational B\tshift.txt\n");
  ToolRun systems = Run({"systems"});
  EXPECT_EQ(systems.out,
            "source systems:\n  Grid A 2.5 V\n  Bay\ntarget systems:\n  National B\n  Cape\n");

  // A bare registered name is searched for, here in the configuration directory.
  ToolRun run = Run({"transform", "--from", "GridA 2.5V", "--to", "NationalB"}, "1 2\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "101.0000 202.0000\n");

  EXPECT_EQ(Run({"unregister", "Bay", "Cape"}).status, 0);
  EXPECT_EQ(Run({"pairs"}).out, "Grid A 2.5 V\tNational B\tshift.txt\n");
  EXPECT_EQ(Run({"systems"}).out, "source systems:\n  Grid A 2.5 V\ntarget systems:\n  National B\n");
}

TEST_F(RuvizeRegistry, UnknownPairsFail) {
  ToolRun unregister = Run({"unregister", "Bay", "Cape"});
  EXPECT_EQ(unregister.status, 1);
  EXPECT_EQ(unregister.err, "ruvize: no description is registered from 'Bay' to 'Cape'\n");
  ToolRun transform = Run({"transform", "--from", "Bay", "--to", "Cape"}, "1 2\n");
  EXPECT_EQ(transform.status, 1);
  EXPECT_EQ(transform.err, unregister.err);
  EXPECT_EQ(Run({"pairs"}).out, "");
}

TEST_F(RuvizeRegistry, UnwritableConfigurationReportsCodeEleven) {
  std::filesystem::create_directory(dir.File("VUROVARE.INI"));  // cannot be replaced by a file
  ToolRun run = Run({"register", "A", "B", "x.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("error 11\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("meaning: cannot write VUROVARE.INI"), std::string::npos) << run.err;
}

TEST_F(RuvizeRegistry, MissingConfigurationDirectoryFails) {
  ToolRun run = RunTool(dir.path(), {"--config-dir", dir.File("absent"), "pairs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("does not exist"), std::string::npos) << run.err;
}

using RuvizeEllipsoids = ToolTest;

TEST_F(RuvizeEllipsoids, AddListAndRemove) {
  ToolRun added = Run({"ellipsoids", "add", "Local", "MY ELL", "6378000", "300"});
  EXPECT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.err, "");
  ToolRun listed = Run({"ellipsoids"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "Global\n"
            "  GRS80  6378137  298.257222101\n"
            "  WGS84  6378137  298.257223563\n"
            "Local\n"
            "  MYELL  6378000  300\n");

  EXPECT_EQ(Run({"ellipsoids", "remove", "MYELL"}).status, 0);
  EXPECT_EQ(Run({"ellipsoids"}).out,
            "Global\n  GRS80  6378137  298.257222101\n  WGS84  6378137  298.257223563\n");
}

TEST_F(RuvizeEllipsoids, BadEntriesAreRefusedAndTheFileKept) {
  const std::string before = dir.Read("TFELLIPS.TXT");
  const std::vector<std::string> refused[] = {
      {"ellipsoids", "add", "Local", "X", "6378000x", "300"},
      {"ellipsoids", "add", "Local", "X", "0", "300"},
      {"ellipsoids", "add", "Local", "X", "6378000", "-1"},
      {"ellipsoids", "add", "Local", " ", "6378000", "300"},
      {"ellipsoids", "remove", "NOTHERE"},
  };
  for (const auto& arguments : refused) {
    ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 1) << arguments[3];
    EXPECT_NE(run.err, "") << arguments[3];
  }
  EXPECT_EQ(dir.Read("TFELLIPS.TXT"), before);
}

TEST_F(RuvizeEllipsoids, LowerCaseNameIsAddedWithAWarning) {
  ToolRun run = Run({"ellipsoids", "add", "Local", "Mine", "6378000", "0"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("warning"), std::string::npos);
}

TEST_F(RuvizeEllipsoids, MissingEllipsoidFileReportsCodeFive) {
  std::filesystem::remove(dir.File("TFELLIPS.TXT"));
  ToolRun run = Run({"ellipsoids"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("error 5\n"), std::string::npos) << run.err;
}

using RuvizeCheck = ToolTest;

TEST_F(RuvizeCheck, ShowsSystemsAndSteps) {
  dir.Write("gauss.txt", GaussDescription);
  ToolRun run = Run({"check", "gauss.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "source:       WGS 84 geographic\n"
            "              LATLONG DEG, heights NORMAL METER\n"
            "target:       National grid\n"
            "              PLAN METER, heights NORMAL METER\n"
            "chain:        1 step\n"
            "   1. GAUSS           forward  transverse Mercator (Gauss-Krueger series)\n"
            "      a = 6378137 m, inverse_flattening = 298.257222101, central_meridian = 15 deg, "
            "k0 = 0.9996, false_northing = 0 m, false_easting = 500000 m\n");
}

TEST_F(RuvizeCheck, ShowsEachKindWithItsDirection) {
  dir.Write("many.txt",
            "FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ LATLONG DEG/ ELLIPSOID GRS80/\n"
            "STACK H Z/ GEOCART/ CARTGEO/\n"
            "PROJ LAMBERT G 3 0 0 DEG 46 30 0 DEG 49 0 0 DEG 44 0 0 DEG/ XYSUB 10 20/\n"
            "PROJ LAMBERT G 3 0 0 DEG 46 30 0 DEG 49 0 0 DEG 44 0 0 DEG/ RETURN H Z/ SLUT/\n");
  ToolRun run = Run({"check", "many.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string chain = run.out.substr(run.out.find("chain:"));
  EXPECT_EQ(chain,
            "chain:        7 steps\n"
            "   1. STACK           forward  save coordinates\n"
            "      Z as H\n"
            "   2. GEOCART         forward  geographic to geocentric\n"
            "      a = 6378137 m, inverse_flattening = 298.257222101\n"
            "   3. CARTGEO         inverse  geographic to geocentric\n"
            "      a = 6378137 m, inverse_flattening = 298.257222101\n"
            "   4. LAMBERT         forward  Lambert conformal conic\n"
            "      a = 6378137 m, inverse_flattening = 298.257222101, central_meridian = 3 deg, "
            "origin_latitude = 46.5 deg, standard_parallel_1 = 49 deg, standard_parallel_2 = 44 deg\n"
            "   5. LAMBERT         inverse  Lambert conformal conic\n"
            "      a = 6378137 m, inverse_flattening = 298.257222101, central_meridian = 3 deg, "
            "origin_latitude = 46.5 deg, standard_parallel_1 = 49 deg, standard_parallel_2 = 44 deg\n"
            "   6. RETURN          forward  restore coordinates\n"
            "      Z from H\n"
            "   7. XYSUB           forward  shift of x and y\n"
            "      dx = -10 m, dy = -20 m\n");
}

TEST_F(RuvizeCheck, ReportsTheCompileError) {
  dir.Write("bad.txt", "FSYSTEM A/ XYSUB 1/ SLUT/");
  ToolRun run = Run({"check", "bad.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("error 105\n  Felaktig avslutning.\n  at: XYSUB 1\n"), std::string::npos)
      << run.err;
}

}  // namespace
