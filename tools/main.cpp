// ruvize: transforms coordinate files through transformation descriptions and
// manages the registry and the ellipsoid catalogue of the configuration.
#include <CLI/CLI.hpp>

#include "catalogue_commands.h"
#include "check_command.h"
#include "help_command.h"
#include "library_location.h"
#include "option_checks.h"
#include "to_proj_command.h"
#include "transform_command.h"

namespace {

constexpr int MaxPrecision = 17;

const char* const TransformFooter = R"(
Each line holds x y [z], separated by blanks, tabs or commas; z defaults to 0
and a third field that is no number passes through with the rest of the line.
Blank lines and lines starting with # pass through unchanged. A geographic end
(LATLONG) is latitude longitude in --angles units; plane and geocentric
coordinates are in metres. Output keeps the input's layout.)";

void AddTransform(CLI::App& app, TransformOptions* options, std::vector<std::string>* args) {
  CLI::App* sub = app.add_subcommand("transform", "Transform points through a description");
  sub->add_option("ARGS", *args,
                  "DESCRIPTION then FILE... (standard input when none); "
                  "only FILE... with --from/--to");
  CLI::Option* from =
      sub->add_option("--from", options->from, "Source system of a registered pair")
          ->type_name("NAME");
  CLI::Option* to = sub->add_option("--to", options->to, "Target system of a registered pair")
                        ->type_name("NAME");
  from->needs(to);
  to->needs(from);
  sub->add_option("--angles", options->angles,
                  "Unit of geographic coordinates: deg (default), rad or gon")
      ->transform(WordChoice({{"deg", static_cast<int>(AngleUnit::Degrees)},
                              {"rad", static_cast<int>(AngleUnit::Radians)},
                              {"gon", static_cast<int>(AngleUnit::Gons)}},
                             "unit"))
      ->type_name("UNIT")
      ->default_str("deg");
  sub->add_option("--precision", options->precision,
                  "Digits after the decimal point (default 4 for metres and heights, 9 for deg "
                  "and gon, 11 for rad)")
      ->check(WholeNumber(0, MaxPrecision))
      ->type_name("0-17");
  sub->add_option("-o,--output", options->output,
                  "Write to FILE, which appears only when complete")
      ->type_name("FILE");
  sub->add_flag("--skip-bad", options->skipBad,
                "Pass malformed lines through unchanged (reported on stderr) instead of failing");
  sub->add_option("-j,--jobs", options->jobs,
                  "Transform on N threads, one library session each (default: one per "
                  "processor; at most 20, the library's sessions); the output keeps the "
                  "input's order")
      ->check(WholeNumber(1))
      ->type_name("N");
  sub->footer(TransformFooter);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Coordinate transformations through transformation descriptions", "ruvize"};
  app.fallthrough();
  app.require_subcommand(1);
  app.set_version_flag("--version", "ruvize " RUVIZE_VERSION);
  HelpRequest helpRequest;
  CLI::App* help = AddHelp(app, &helpRequest);
  std::string configDirectory;
  app.add_option("--config-dir", configDirectory,
                 "Use the VUROVARE.INI of DIR instead of the one beside the library")
      ->type_name("DIR");

  TransformOptions transform;
  std::vector<std::string> transformArgs;
  AddTransform(app, &transform, &transformArgs);

  std::string description;
  CLI::App* check = app.add_subcommand("check", "Compile a description and show its chain");
  check->add_option("DESCRIPTION", description, "The description file")->required();

  bool json = false;
  CLI::App* toProj =
      app.add_subcommand("to-proj", "Print the PROJ pipeline that does what a description does");
  toProj->add_option("DESCRIPTION", description, "The description file")->required();
  toProj->add_flag("--json", json, "Print it as PROJJSON");
  toProj->footer(R"(
The pipeline takes and gives coordinates in PROJ's conventions: longitude and
latitude in degrees at a geographic end, easting and northing at a plane end.)");

  CLI::App* systems = app.add_subcommand("systems", "List the source and target systems in use");
  CLI::App* pairs = app.add_subcommand("pairs", "List the registered pairs: source, target, file");

  std::string from, to, file;
  CLI::App* reg = app.add_subcommand("register", "Register the description of a pair");
  reg->add_option("FROM", from, "Source system name")->required();
  reg->add_option("TO", to, "Target system name")->required();
  reg->add_option("FILE", file,
                  "Description file: a bare name is searched for, a path is used as given")
      ->required();
  CLI::App* unreg = app.add_subcommand("unregister", "Remove the description of a pair");
  unreg->add_option("FROM", from, "Source system name")->required();
  unreg->add_option("TO", to, "Target system name")->required();

  CLI::App* ellipsoids = app.add_subcommand("ellipsoids", "List or change the ellipsoid catalogue");
  ellipsoids->require_subcommand(0, 1);
  std::string group, name, axis, inverseFlattening;
  CLI::App* add = ellipsoids->add_subcommand("add", "Add an ellipsoid, or replace one of that name");
  add->add_option("GROUP", group, "Group the ellipsoid is listed under")->required();
  add->add_option("NAME", name,
                  "Name as ELLIPSOID statements give it (blanks are removed, letters "
                  "upper-cased)")
      ->required();
  add->add_option("A", axis, "Semi-major axis in metres")->required();
  add->add_option("INVF", inverseFlattening, "Inverse flattening (0 for a sphere)")->required();
  CLI::App* remove = ellipsoids->add_subcommand("remove", "Remove an ellipsoid");
  remove->add_option("NAME", name, "Name of the ellipsoid")->required();

  try {
    app.parse(argc, argv);
    CLI::App* transformCommand = app.get_subcommand("transform");
    if (transformCommand->parsed()) {
      if (transform.from.empty()) {
        if (transformArgs.empty()) {
          throw CLI::ValidationError("transform", "a DESCRIPTION or --from/--to is required");
        }
        transform.description = transformArgs.front();
        transformArgs.erase(transformArgs.begin());
      }
      transform.inputs = transformArgs;
    }
  } catch (const CLI::ParseError& e) {
    return ReportParseError(app, e);
  }
  if (help->parsed()) return RunHelp(app, helpRequest);

  if (!ChooseLibraryPath(configDirectory)) return 1;

  if (app.get_subcommand("transform")->parsed()) return RunTransform(transform);
  if (check->parsed()) return RunCheck(description);
  if (toProj->parsed()) return RunToProj(description, json);
  if (systems->parsed()) return RunSystems();
  if (pairs->parsed()) return RunPairs();
  if (reg->parsed()) return RunRegister(from, to, file);
  if (unreg->parsed()) return RunUnregister(from, to);
  if (add->parsed()) return RunAddEllipsoid(group, name, axis, inverseFlattening);
  if (remove->parsed()) return RunRemoveEllipsoid(name);
  return RunListEllipsoids();
}
