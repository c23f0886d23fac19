#include "help_command.h"

#include <cstdio>

namespace {

constexpr int UsageError = 2;

std::vector<const CLI::App*> Subcommands(const CLI::App& app) {
  std::vector<const CLI::App*> subcommands;
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    subcommands.push_back(sub);
  }
  return subcommands;
}

std::string Path(const CLI::App& app) {
  return app.get_parent() == nullptr ? app.get_name()
                                     : Path(*app.get_parent()) + " " + app.get_name();
}

std::string CommandList(const CLI::App& app) {
  std::string list;
  for (const CLI::App* sub : Subcommands(app)) list += (list.empty() ? "" : ", ") + sub->get_name();
  return list;
}

int UnknownCommand(const CLI::App& app, const std::string& word) {
  std::fprintf(stderr, "ruvize: unknown command '%s'; the commands of '%s' are: %s\n", word.c_str(),
               Path(app).c_str(), CommandList(app).c_str());
  return UsageError;
}

// The last command given: the one an unexpected word was meant for.
CLI::App* Innermost(CLI::App& app) {
  std::vector<CLI::App*> parsed = app.get_subcommands();
  return parsed.empty() ? &app : Innermost(*parsed.front());
}

bool IsWord(const std::vector<std::string>& rest) {
  return !rest.empty() && !rest.front().empty() && rest.front().front() != '-';
}

// Made directly: App::help would show the help subcommand's own, being parsed.
std::string HelpText(const CLI::App& app) {
  return app.get_formatter()->make_help(&app, Path(app), CLI::AppFormatMode::Normal);
}

void PrintAll(const CLI::App& app) {
  std::printf("[%s]\n%s", Path(app).c_str(), HelpText(app).c_str());
  for (const CLI::App* sub : Subcommands(app)) PrintAll(*sub);
}

void PrintWords(const CLI::App& app) {
  for (const CLI::App* sub : Subcommands(app)) std::printf("%s\n", sub->get_name().c_str());
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_group().empty()) continue;
    for (const std::string& name : option->get_lnames()) std::printf("--%s\n", name.c_str());
    for (const std::string& name : option->get_snames()) std::printf("-%s\n", name.c_str());
  }
}

}  // namespace

CLI::App* AddHelp(CLI::App& app, HelpRequest* request) {
  CLI::App* help =
      app.add_subcommand("help", "Show the help of the tool or of one of its commands");
  help->add_option("COMMAND", request->command, "A command, or a command and its subcommand");
  help->add_flag("--all", request->all, "Every command's help, each under its name")->group("");
  help->add_flag("--words", request->words, "The subcommands and options of COMMAND")->group("");
  return help;
}

int RunHelp(const CLI::App& app, const HelpRequest& request) {
  const CLI::App* target = &app;
  for (const std::string& word : request.command) {
    const CLI::App* found = nullptr;
    for (const CLI::App* sub : Subcommands(*target)) {
      if (sub->check_name(word)) found = sub;
    }
    if (found == nullptr) return UnknownCommand(*target, word);
    target = found;
  }
  if (request.all) {
    PrintAll(*target);
  } else if (request.words) {
    PrintWords(*target);
  } else {
    std::printf("%s", HelpText(*target).c_str());
  }
  return 0;
}

int ReportParseError(CLI::App& app, const CLI::ParseError& error) {
  CLI::App* innermost = Innermost(app);
  std::vector<std::string> rest = innermost->remaining();
  if (rest.empty()) rest = app.remaining();  // handed up by fallthrough
  bool required = dynamic_cast<const CLI::RequiredError*>(&error) != nullptr;
  bool extra = dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr;
  if ((required || extra) && !Subcommands(*innermost).empty() && IsWord(rest)) {
    return UnknownCommand(*innermost, rest.front());
  }
  if (required && innermost == &app) {
    if (!rest.empty()) {
      std::fprintf(stderr, "ruvize: unknown option '%s'\n", rest.front().c_str());
      return UsageError;
    }
    std::fprintf(stderr, "ruvize: a command is required: %s\nRun 'ruvize help COMMAND' for more.\n",
                 CommandList(app).c_str());
    return UsageError;
  }
  return app.exit(error) == 0 ? 0 : UsageError;
}
