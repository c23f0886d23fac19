// The projection steps as PROJ's projections with the same parameters, from
// the operands the steps were written with.
#include <cmath>

#include "pipeline_writer.h"

namespace {

using ruvize::StepDescription;

std::string Deg(const StepDescription& s, const char* name) { return Readable(Operand(s, name)); }

// A projection, and the scale and northing PROJ's parameters cannot hold,
// applied after its forward steps.
struct ProjStep {
  std::string text;
  double scale = 1.0;
  double northing = 0.0;
};

// Forward steps fold λ − λ0 as PROJ does by default. Inverse Gauss-Krüger,
// Mercator and oblique Mercator steps leave the longitude unwrapped, which
// PROJ does with +over; the oblique Mercator's forward step does not fold.
std::string Head(const char* projection, bool over, const StepDescription& s) {
  std::string text = std::string("+proj=") + projection;
  if (over) text += " +over";
  return text + " " + Ellipsoid(s);
}

ProjStep Gauss(const StepDescription& s) {
  return {Head("tmerc +algo=poder_engsager", IsInverse(s), s) + " +lon_0=" +
          Deg(s, "central_meridian") + " +k_0=" + Exact(Operand(s, "k0")) +
          " +x_0=" + Exact(Operand(s, "false_easting")) +
          " +y_0=" + Exact(Operand(s, "false_northing"))};
}

// The set-up mirrors |φ1| and |φ2| into the hemisphere of the last parallel,
// so that is the cone PROJ is given.
ProjStep Lambert(const StepDescription& s) {
  const double first = Operand(s, "standard_parallel_1");
  const bool two = HasOperand(s, "standard_parallel_2");
  const double last = two ? Operand(s, "standard_parallel_2") : first;
  const double sign = last < 0 ? -1.0 : 1.0;
  std::string text = Head("lcc", false, s) + " +lat_0=" + Deg(s, "origin_latitude") +
                     " +lat_1=" + Readable(sign * std::fabs(first));
  if (two && last != first) text += " +lat_2=" + Readable(sign * std::fabs(last));
  return {text + " +lon_0=" + Deg(s, "central_meridian")};
}

// PROJ's +lat_ts replaces its +k_0, so a scale beside a latitude of true
// scale follows as a step of its own; the origin northing becomes a false
// northing.
ProjStep Mercator(const StepDescription& s) {
  ProjStep step{Head("merc", IsInverse(s), s) + " +lon_0=" + Deg(s, "central_meridian")};
  const double k0 = Operand(s, "k0");
  const double trueScale = Operand(s, "true_scale_latitude");
  if (trueScale == 0.0) {
    step.text += " +k_0=" + Exact(k0);
  } else {
    step.text += " +lat_ts=" + Readable(trueScale);
    step.scale = k0;
  }
  step.northing = Operand(s, "false_northing");
  return step;
}

// Both forms of the central line as its centre and azimuth: PROJ's two-point
// form keeps the u offset.
ProjStep ObliqueMercator(const StepDescription& s) {
  const std::string alpha = Deg(s, "azimuth");
  return {Head("omerc", true, s) + " +lat_0=" + Deg(s, "centre_latitude") +
          " +lonc=" + Deg(s, "centre_longitude") + " +alpha=" + alpha + " +gamma=" + alpha +
          " +k_0=" + Exact(Operand(s, "k0")) + " +no_uoff"};
}

// PROJ ignores +k_0 beside a polar +lat_ts, so that scale follows as a step
// of its own.
bool Stereo(const StepDescription& s, ProjStep* step, std::string* refusal) {
  const double phi0 = Operand(s, "origin_latitude");
  const double k0 = Operand(s, "k0");
  step->text = Head("stere", false, s) + " +lat_0=" + Readable(phi0) +
               " +lon_0=" + Deg(s, "central_meridian");
  const double trueScale = Operand(s, "true_scale_latitude");
  if (s.method.rfind("polar", 0) != 0 || trueScale == phi0) {
    step->text += " +k_0=" + Exact(k0);
    return true;
  }
  if (std::signbit(trueScale) != std::signbit(phi0) || trueScale == 0.0) {
    *refusal = "STEREOGR: PROJ has no polar stereographic true to scale in the other hemisphere";
    return false;
  }
  step->text += " +lat_ts=" + Readable(trueScale);
  step->scale = k0;
  return true;
}

ProjStep EqualArea(const StepDescription& s) {
  return {Head("laea", false, s) + " +lat_0=" + Deg(s, "origin_latitude") +
          " +lon_0=" + Deg(s, "central_meridian")};
}

std::string Scaling(const ProjStep& step, bool inverse) {
  const std::string k = Exact(step.scale);
  std::string text = std::string(inverse ? "+inv " : "") + "+proj=affine";
  if (step.scale != 1.0) text += " +s11=" + k + " +s22=" + k;
  if (step.northing != 0.0) text += " +yoff=" + Exact(step.northing);
  return text;
}

}  // namespace

bool AddProjectionStep(const StepDescription& s, PipelineWriter* writer, std::string* refusal) {
  ProjStep step;
  const std::string& k = s.keyword;
  if (k == "GAUSS") {
    step = Gauss(s);
  } else if (k == "LAMBERT") {
    step = Lambert(s);
  } else if (k == "MERCATOR") {
    step = Mercator(s);
  } else if (k == "OBLIQUEMERCATOR") {
    step = ObliqueMercator(s);
  } else if (k == "STEREOGR") {
    if (!Stereo(s, &step, refusal)) return false;
  } else if (k == "LAMBERTAZEQAREA") {
    step = EqualArea(s);
  } else {
    *refusal = "a step of kind " + k + " that PROJ cannot write";
    return false;
  }
  const bool inverse = IsInverse(s);
  const bool scaled = step.scale != 1.0 || step.northing != 0.0;
  writer->Order(true);
  if (inverse && scaled) writer->Add(Scaling(step, true));
  writer->Add((inverse ? "+inv " : "") + step.text);
  if (!inverse && scaled) writer->Add(Scaling(step, false));
  return true;
}
