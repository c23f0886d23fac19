#include "check_command.h"

#include <cstdio>
#include <string_view>

#include "ruvize.hpp"
#include "session.h"
#include "text_encoding.h"

namespace {

// The keyword's text, for printf's %s.
std::string Text(ruvize::Keyword keyword) { return std::string(ruvize::NameOf(keyword)); }

void PrintSystem(const ruvize::SystemDescription& system, const char* label) {
  std::printf("%-13s %s\n", label, UserTextToUtf8(system.name).c_str());
  std::printf("%-13s %s %s, heights %s %s\n", "", Text(system.typeKeyword).c_str(),
              Text(system.unitKeyword).c_str(), Text(system.heightKeyword).c_str(),
              Text(system.heightUnitKeyword).c_str());
}

std::string Components(int32_t components) {
  std::string names;
  if (components & 1) names += " X";
  if (components & 2) names += " Y";
  if (components & 4) names += " Z";
  return names;
}

// "name = value unit, ..."; values to 12 significant digits.
std::string Operands(const ruvize::StepDescription& step) {
  std::string text;
  for (const ruvize::Operand& o : step.operands) {
    char value[40];
    std::snprintf(value, sizeof value, "%.12g", o.value);
    if (!text.empty()) text += ", ";
    text += std::string(ruvize::NameOf(o.name)) + " = " + value;
    if (!o.unit.empty()) text += " " + o.unit;
  }
  return text;
}

// The field at place (1 first) of a compacted statement; empty beyond its end.
std::string_view FieldAt(std::string_view statement, int32_t place) {
  for (int32_t i = 1; i < place && !statement.empty(); ++i) {
    const std::size_t blank = statement.find(' ');
    statement = blank == std::string_view::npos ? std::string_view() : statement.substr(blank + 1);
  }
  return statement.substr(0, statement.find(' '));
}

// "ruvize: warning: line L, field F (text): what", then the statement.
void ReportWarning(const ruvize::Warning& warning) {
  std::string where;
  if (warning.line > 0) where = "line " + std::to_string(warning.line) + ", ";
  if (std::string_view field = FieldAt(warning.statement, warning.field);
      warning.field > 0 && !field.empty()) {
    where += "field " + std::to_string(warning.field) + " (" + std::string(field) + "): ";
  } else if (!where.empty()) {
    where.replace(where.size() - 2, 2, ": ");
  }
  std::fprintf(stderr, "ruvize: warning: %s%s\n", where.c_str(), warning.text.c_str());
  if (!warning.statement.empty()) {
    std::fprintf(stderr, "  at: %s\n", UserTextToUtf8(warning.statement).c_str());
  }
}

void PrintStep(const ruvize::StepDescription& step) {
  std::printf("%-16s%-8s %s\n", Text(step.keyword).c_str(),
              step.direction == ruvize::Direction::Inverse ? "inverse" : "forward",
              step.method.c_str());
  std::string details = Operands(step);
  if (step.components != 0) {
    details = Components(step.components).substr(1) +
              (step.keyword == ruvize::Keyword::Stack ? " as " : " from ") +
              UserTextToUtf8(step.label);
  } else if (!step.label.empty()) {
    details += " (" + step.label + ")";
  }
  if (!step.coefficients.empty()) {
    details += ", " + std::to_string(step.coefficients.size() / 2) + " coefficient pairs";
  }
  if (!details.empty()) std::printf("%6s%s\n", "", details.c_str());
}

}  // namespace

int RunCheck(const std::string& description, bool strict) {
  OpenDescription opened;
  if (!opened.Open(description)) return 1;
  const ruvize::Transformation& t = opened.transformation();
  for (const ruvize::Warning& warning : t.Warnings()) ReportWarning(warning);
  PrintSystem(t.Source(), "source:");
  PrintSystem(t.Target(), "target:");
  if (!t.Intermediate().name.empty()) PrintSystem(t.Intermediate(), "intermediate:");
  const auto& steps = t.Steps();
  std::printf("chain:        %zu step%s\n", steps.size(), steps.size() == 1 ? "" : "s");
  int index = 0;
  for (const ruvize::StepDescription& step : steps) {
    std::printf("  %2d. ", ++index);
    PrintStep(step);
  }
  return strict && !t.Warnings().empty() ? 1 : 0;
}
