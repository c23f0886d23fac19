#include "description_writer.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "description_numbers.h"
#include "projection_statements.h"
#include "ruvize.hpp"

namespace {

constexpr double ArcSecond = std::numbers::pi / 648000.0;

std::string Named(const SystemDefinition& s) {
  return s.identifier.empty() ? s.name : s.name + " (" + s.identifier + ")";
}

std::string EllipsoidText(const EllipsoidDefinition& e) {
  return NumberText(e.a) + " " + NumberText(e.inverseFlattening);
}

// The geographic unit keyword and its name for the comment.
std::string AngleKeyword(const SystemDefinition& s) {
  return std::fabs(s.angleUnit - std::numbers::pi / 200.0) < 1e-15 ? "GON" : "DEG";
}

std::string Accuracy(double metres) {
  if (metres < 0) return "accuracy unknown";
  char text[40];
  std::snprintf(text, sizeof text, "accuracy %g m", metres);
  return text;
}

// Largest change of a point 6400 km from the centre between the exact
// rotation matrix and EPSG's small-angle one.
double SmallAngleDifference(const DatumStep& h) {
  const std::array<double, 9> exact =
      ruvize::SevenParameterRotation(h.rotation[0], h.rotation[1], h.rotation[2]);
  const double a = h.rotation[0] * ArcSecond, b = h.rotation[1] * ArcSecond,
               g = h.rotation[2] * ArcSecond;
  const double linear[9] = {1, g, -b, -g, 1, a, b, -a, 1};
  double sum = 0;
  for (int i = 0; i < 9; ++i) sum += (exact[i] - linear[i]) * (exact[i] - linear[i]);
  return std::sqrt(sum) * 6.4e6 * (1.0 + h.scale * 1e-6);
}

class Writer {
 public:
  explicit Writer(std::string* text) : text_(text) {}

  void Comment(const std::string& line) { *text_ += "/* " + line + "\n"; }
  void Statement(const std::string& statement) { *text_ += statement + "/\n"; }

  void UseEllipsoid(const EllipsoidDefinition& e) {
    if (haveEllipsoid_ && e == ellipsoid_) return;
    Comment(e.name + ": a " + NumberText(e.a) + " m, " +
            (e.inverseFlattening == 0 ? std::string("a sphere")
                                      : "1/f " + NumberText(e.inverseFlattening)));
    Statement("ELLIPSOID " + EllipsoidText(e));
    ellipsoid_ = e;
    haveEllipsoid_ = true;
  }

  void Affine(const PlaneSteps& p, bool inverse) {
    if (!p.affine) return;
    std::string why;
    for (const std::string& c : p.affineComments) why += (why.empty() ? "" : "; ") + c;
    Comment("From the projection's plane to the grid: " + why);
    Statement(std::string("FORMEL PLAN ") + (inverse ? "INVERS " : "") + "6-PAR AFFIN# " +
              NumberText(p.x0) + " " + NumberText(p.m11) + " " + NumberText(p.m12) + " " +
              NumberText(p.y0) + " " + NumberText(p.m21) + " " + NumberText(p.m22));
  }

  void Projection(const PlaneSteps& p) {
    UseEllipsoid(p.ellipsoid);
    for (const std::string& c : p.comments) Comment(c);
    Statement(p.projection);
  }

  void Datum(const DatumShift& shift) {
    std::vector<std::string> stacks;
    for (const DatumStep& step : shift.steps) {
      switch (step.kind) {
        case DatumStep::ToGeocentric:
          UseEllipsoid(step.ellipsoid);
          Statement("GEOCART");
          break;
        case DatumStep::ToGeographic:
          UseEllipsoid(step.ellipsoid);
          Statement("CARTGEO");
          break;
        case DatumStep::Push: {
          stacks.push_back("KEPT" + std::to_string(stacks.size() + 1));
          Comment("What the shift must not change is kept past it, as PROJ does");
          Statement("STACK " + stacks.back() + Components(step.components));
          break;
        }
        case DatumStep::Pop:
          if (stacks.empty()) break;
          Statement("RETURN " + stacks.back() + Components(step.components));
          stacks.pop_back();
          break;
        case DatumStep::Helmert:
          Helmert(step);
          break;
      }
    }
  }

 private:
  static std::string Components(int components) {
    std::string text;
    if (components & 1) text += " X";
    if (components & 2) text += " Y";
    if (components & 4) text += " Z";
    return text;
  }

  void Helmert(const DatumStep& h) {
    Comment("Translations " + NumberText(h.translation[0]) + " " + NumberText(h.translation[1]) +
            " " + NumberText(h.translation[2]) + " m, rotations (coordinate frame) " +
            NumberText(h.rotation[0]) + " " + NumberText(h.rotation[1]) + " " +
            NumberText(h.rotation[2]) + " arc seconds, scale " + NumberText(h.scale) + " ppm" +
            (h.inverse ? ", applied in reverse" : ""));
    if (h.positionVector) {
      Comment("published in the position-vector convention: the rotations with their signs turned");
    }
    const double difference = SmallAngleDifference(h);
    if (!h.exactRotation && difference >= 5e-5) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "the rotations turn exactly; PROJ's small-angle matrix differs by up to "
                    "%.1f mm on the Earth",
                    difference * 1e3);
      Comment(text);
    }
    Statement(std::string("FORMEL CART ") + (h.inverse ? "INVERS " : "") + "BW 7 " +
              NumberText(h.translation[0]) + " " + NumberText(h.translation[1]) + " " +
              NumberText(h.translation[2]) + " " + NumberText(h.rotation[0]) + " " +
              NumberText(h.rotation[1]) + " " + NumberText(h.rotation[2]) + " " +
              NumberText(h.scale));
  }

  std::string* text_;
  EllipsoidDefinition ellipsoid_;
  bool haveEllipsoid_ = false;
};

std::string EndText(const SystemDefinition& s) {
  switch (s.category) {
    case ProjSystemCategory::Geographic:
      return "latitude, longitude (" + s.angleUnitName +
             (s.primeMeridian != 0 ? ", from the " + s.primeMeridianName + " meridian" : "") +
             "), height (metres)";
    case ProjSystemCategory::Projected: {
      const int method = s.projection.method;
      const bool south = s.southing || method == TransverseMercatorSouth;
      const bool west =
          s.westing || method == TransverseMercatorSouth || method == LambertConicWest;
      return std::string(south ? "x southing, " : "x northing, ") +
             (west ? "y westing (" : "y easting (") + s.lengthUnitName + "), height";
    }
    case ProjSystemCategory::Geocentric:
      return "X, Y, Z (metres)";
  }
  return "";
}

// The block of one end: its name, type and, for a geographic end counted
// from another prime meridian, the shift to and from Greenwich.
void Block(Writer* w, const char* keyword, const SystemDefinition& s) {
  w->Statement(std::string(keyword) + " " + DescriptionName(s));
  switch (s.category) {
    case ProjSystemCategory::Geographic:
      w->Statement("LATLONG " + AngleKeyword(s));
      if (s.primeMeridian != 0) {
        w->Comment("Longitudes from the " + s.primeMeridianName + " meridian, " +
                   DecimalDegrees(s.primeMeridian) + " degrees east of Greenwich, in radians");
        w->Statement("XYSUB 0 " + NumberText(s.primeMeridian));
      }
      break;
    case ProjSystemCategory::Projected:
      w->Statement("PLAN METER");
      break;
    case ProjSystemCategory::Geocentric:
      w->Statement("CART METER");
      break;
  }
}

}  // namespace

std::string DescriptionName(const SystemDefinition& system) {
  std::string name = system.name.empty() ? system.identifier : system.name;
  for (char& c : name) {
    if (c == '/') c = '-';
  }
  return name;
}

bool WriteDescription(const SystemDefinition& source, const SystemDefinition& target,
                      const DatumShift& shift, const std::string& origin, std::string* text,
                      std::string* refusal) {
  PlaneSteps sourcePlane, targetPlane;
  if (source.category == ProjSystemCategory::Projected &&
      !MakePlaneSteps(source, &sourcePlane, refusal)) {
    *refusal = Named(source) + ": " + *refusal;
    return false;
  }
  if (target.category == ProjSystemCategory::Projected &&
      !MakePlaneSteps(target, &targetPlane, refusal)) {
    *refusal = Named(target) + ": " + *refusal;
    return false;
  }
  text->clear();
  Writer w(text);
  w.Comment(Named(source) + " to " + Named(target) + ", written by ruvize from-proj from " +
            origin + ".");
  w.Comment("Source: " + EndText(source) + "; " + source.datumName + ".");
  w.Comment("Target: " + EndText(target) + "; " + target.datumName + ".");
  if (shift.method.empty()) {
    w.Comment("Operation: " + shift.name + ", conversions alone, exact.");
  } else {
    w.Comment("Operation: " + shift.name +
              (shift.identifier.empty() ? "" : " (" + shift.identifier + ")") +
              (shift.method.empty() ? "" : ", " + shift.method) + ", " + Accuracy(shift.accuracy) +
              ".");
  }
  if (!shift.method.empty() && shift.steps.empty() && !shift.ballpark) {
    w.Comment("The datums' coordinates agree: there is nothing to shift.");
  }
  if (shift.ballpark) {
    w.Comment(
        "PROJ knows no transformation between the datums: the datum difference is "
        "ignored, an approximation of unknown accuracy.");
  }
  Block(&w, "FSYSTEM", source);
  Block(&w, "TSYSTEM", target);
  if (source.category == ProjSystemCategory::Projected) {
    w.Affine(sourcePlane, true);
    w.Projection(sourcePlane);
  }
  w.Datum(shift);
  if (target.category == ProjSystemCategory::Projected) {
    w.Projection(targetPlane);
    w.Affine(targetPlane, false);
  }
  w.Statement("SLUT");
  return true;
}
