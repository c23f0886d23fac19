// The chain walked step by step into PROJ steps, keeping track of PROJ's axis
// order and of what PROJ's push/pop stack holds.
#include "proj_pipeline.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <vector>

#include "api/transformation.h"
#include "steps/step.h"
#include "pipeline_writer.h"

namespace {

// x' = x0 + m11 x + m12 y, y' = y0 + m21 x + m22 y in the chain's order.
struct Affine {
  double x0, y0, m11, m12, m21, m22;
};

std::string AffineText(const Affine& m, bool swapped) {
  // In PROJ's order the chain's x is the second coordinate.
  const Affine p = swapped ? Affine{m.y0, m.x0, m.m22, m.m21, m.m12, m.m11} : m;
  std::string text = "+proj=affine";
  auto term = [&text](const char* name, double value, double absent) {
    if (value != absent) text += std::string(" +") + name + "=" + Exact(value);
  };
  term("xoff", p.x0, 0.0);
  term("yoff", p.y0, 0.0);
  term("s11", p.m11, 1.0);
  term("s12", p.m12, 0.0);
  term("s21", p.m21, 0.0);
  term("s22", p.m22, 1.0);
  return text;
}

// Degree 0 and 1 polynomials are affine; higher ones have no exact PROJ step
// (horner scales and orders its terms otherwise).
bool PolynomialAffine(const PolynomialStep* s, Affine* m) {
  if (s->degree < 0 || s->degree > 1) return false;
  const double* c = PolynomialCoefficients(s);
  const double k = s->invScale;
  if (s->degree == 0) {
    *m = {c[0], c[1], 0, 0, 0, 0};
  } else if (s->type == StepComplexPolynomial) {
    // (c0r + i c0i) + (c1r + i c1i)(u + i v)
    *m = {c[0], c[1], k * c[2], -k * c[3], k * c[3], k * c[2]};
  } else {
    // Terms 1, u, v; pair i is (x' coefficient, y' coefficient).
    *m = {c[0], c[1], k * c[2], k * c[4], k * c[3], k * c[5]};
  }
  if (s->degree == 1) {
    m->x0 -= m->m11 * s->centreX + m->m12 * s->centreY;
    m->y0 -= m->m21 * s->centreX + m->m22 * s->centreY;
  }
  return true;
}

const char* PolynomialKeyword(int32_t type) {
  switch (type) {
    case StepComplexPolynomial: return "KONFORM";
    case StepPolynomial: return "POLYNOM";
    default: return "APOLYNOM";
  }
}

std::string StackName(const ReturnStep* s) { return s->stack != nullptr ? s->stack->name : "?"; }

// The chain's components of a STACK or RETURN as PROJ's +v_n, in the order
// the point is in at that moment.
std::vector<int> ProjComponents(int32_t components, bool swapped) {
  std::vector<int> v;
  if (components & CoordFirst) v.push_back(swapped ? 2 : 1);
  if (components & CoordSecond) v.push_back(swapped ? 1 : 2);
  if (components & CoordThird) v.push_back(3);
  return v;
}

std::string StackStepText(const char* operation, const std::vector<int>& components) {
  std::string text = std::string("+proj=") + operation;
  for (int n : components) text += " +v_" + std::to_string(n);
  return text;
}

class Translation {
 public:
  Translation(const Transformation& t, std::string* refusal)
      : kind_(t.systemType[BlockSource]), writer_(kind_ != TokCart), refusal_(refusal) {
    for (const Step* s = t.chain; s != nullptr; s = s->next) {
      if (s->type == StepReturn) ++returnsLeft_[static_cast<const ReturnStep*>(s)->stack];
    }
  }

  bool Run(const Step* chain, std::string* pipeline) {
    if (kind_ == TokLatlong) writer_.Add("+proj=unitconvert +xy_in=deg +xy_out=rad");
    int index = 0;
    for (const Step* s = chain; s != nullptr; s = s->next) {
      ++index;
      if (!Add(s)) {
        *refusal_ = "step " + std::to_string(index) + " (" + *refusal_ + ")";
        return false;
      }
    }
    writer_.Order(kind_ != TokCart);
    if (kind_ == TokLatlong) writer_.Add("+proj=unitconvert +xy_in=rad +xy_out=deg");
    if (writer_.text().empty()) writer_.Add("+proj=noop");
    *pipeline = "+proj=pipeline" + writer_.text();
    return true;
  }

 private:
  bool Add(const Step* step) {
    switch (step->type) {
      case StepGeoCart:
      case StepCartGeo: {
        auto* s = static_cast<const GeocentricStep*>(step);
        const bool toCart = step->type == StepGeoCart;
        writer_.Order(toCart);
        writer_.Add(std::string(toCart ? "" : "+inv ") + "+proj=cart " +
                    Ellipsoid(s->a, FlatteningOfE2(s->e2)));
        writer_.Leave(!toCart);
        kind_ = toCart ? TokCart : TokLatlong;
        return true;
      }
      case StepSevenParamForward:
      case StepSevenParamInverse:
        writer_.Order(false);
        writer_.Add(Helmert(static_cast<const SevenParamStep*>(step)));
        return true;
      case StepXysub: {
        auto* s = static_cast<const XysubStep*>(step);
        writer_.Add(AffineText({s->dx, s->dy, 1, 0, 0, 1}, writer_.swapped()));
        return true;
      }
      case StepAffine: {
        auto* s = static_cast<const AffineStep*>(step);
        writer_.Add(AffineText({s->params.x0, s->params.y0, s->params.m11, s->params.m12, s->params.m21, s->params.m22}, writer_.swapped()));
        return true;
      }
      case StepComplexPolynomial:
      case StepPolynomial:
      case StepPairedPolynomial: {
        auto* s = static_cast<const PolynomialStep*>(step);
        Affine m;
        if (!PolynomialAffine(s, &m)) {
          *refusal_ = std::string("FORMEL PLAN ") + PolynomialKeyword(step->type) + " of degree " +
                      std::to_string(s->degree) +
                      ": PROJ has no exact counterpart of a polynomial above degree 1";
          return false;
        }
        writer_.Add(AffineText(m, writer_.swapped()));
        return true;
      }
      case StepHeightFormula: {
        auto* s = static_cast<const HeightFormulaStep*>(step);
        writer_.Add("+proj=affine +zoff=" + Exact(s->addend) + " +s33=" + Exact(s->factor));
        return true;
      }
      case StepSetHeight:
        writer_.Add("+proj=set +v_3=" + Exact(static_cast<const SetHeightStep*>(step)->height));
        return true;
      case StepStack:
        Stack(static_cast<const StackStep*>(step));
        return true;
      case StepReturn:
        return Return(static_cast<const ReturnStep*>(step));
      default:
        if (!AddProjectionStep(step, &writer_)) {
          *refusal_ = "a step of type " + std::to_string(step->type) + " that PROJ cannot write";
          return false;
        }
        kind_ = step->type > InverseStepOffset ? TokLatlong : TokPlan;
        return true;
    }
  }

  // The stored scale resolves only 2.2e-10 ppm; to 1e-9 ppm it reads as
  // written, within 3 nm on the Earth's radius.
  static std::string PartsPerMillion(double scale) {
    char text[48];
    std::snprintf(text, sizeof text, "%.9f", (scale - 1.0) * 1e6);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
  }

  // The angles come back out of the coordinate-frame matrix Rz(γ) Ry(β) Rx(α)
  // as PROJ's arc seconds; the scale as parts per million.
  static std::string Helmert(const SevenParamStep* s) {
    const SevenParams& p = s->params;
    const double* r = p.rotation;
    constexpr double ArcSecondsPerRadian = 648000.0 / std::numbers::pi;
    const double rx = std::atan2(-r[7], r[8]) * ArcSecondsPerRadian;
    const double ry = std::asin(r[6]) * ArcSecondsPerRadian;
    const double rz = std::atan2(-r[3], r[0]) * ArcSecondsPerRadian;
    return std::string(s->type == StepSevenParamInverse ? "+inv " : "") +
           "+proj=helmert +convention=coordinate_frame +exact +x=" + Exact(p.translation[0]) +
           " +y=" + Exact(p.translation[1]) + " +z=" + Exact(p.translation[2]) + " +rx=" +
           Readable(rx) + " +ry=" + Readable(ry) + " +rz=" + Readable(rz) +
           " +s=" + PartsPerMillion(p.scale);
  }

  // Only a STACK that some RETURN restores is pushed: PROJ's stack is last in,
  // first out, and a value nobody pops would stand in the way.
  void Stack(const StackStep* s) {
    if (returnsLeft_[s] == 0) return;
    swappedAtStack_[s] = writer_.swapped();
    std::vector<int> components = ProjComponents(s->components, writer_.swapped());
    for (int n : components) held_[n].push_back(s);
    writer_.Add(StackStepText("push", components));
  }

  // A RETURN pops its values, in the order they were pushed in; one that is
  // not the last restores of its STACK pushes them again.
  bool Return(const ReturnStep* s) {
    const StackStep* stack = s->stack;
    const bool swapped = writer_.swapped();
    writer_.Order(swappedAtStack_[stack]);
    std::vector<int> components = ProjComponents(s->components, writer_.swapped());
    for (int n : components) {
      if (held_[n].empty() || held_[n].back() != stack) {
        *refusal_ = "RETURN " + StackName(s) +
                    ": it restores a value saved before another one that is still saved, "
                    "which PROJ's push/pop stack cannot do";
        return false;
      }
      held_[n].pop_back();
    }
    writer_.Add(StackStepText("pop", components));
    if (--returnsLeft_[stack] > 0) {
      for (int n : components) held_[n].push_back(stack);
      writer_.Add(StackStepText("push", components));
    }
    writer_.Order(swapped);
    return true;
  }

  int32_t kind_;  // what the point is: TokPlan, TokLatlong or TokCart
  PipelineWriter writer_;
  std::string* refusal_;
  std::map<const StackStep*, int> returnsLeft_;
  std::map<const StackStep*, bool> swappedAtStack_;
  std::map<int, std::vector<const StackStep*>> held_;  // PROJ's stack per +v_n
};

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string Exact(double value) {
  const double magnitude = std::fabs(value);
  const bool plain = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e16);
  char text[40];
  auto result = std::to_chars(text, text + sizeof text, value,
                              plain ? std::chars_format::fixed : std::chars_format::scientific);
  return std::string(text, result.ptr);
}

std::string Readable(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string Degrees(double radians) { return Readable(radians * (180.0 / std::numbers::pi)); }

double FlatteningOfE2(double e2) { return e2 / (1.0 + std::sqrt(1.0 - e2)); }

std::string Ellipsoid(double a, double f) {
  if (f == 0.0) return "+a=" + Exact(a) + " +b=" + Exact(a);
  return "+a=" + Exact(a) + " +rf=" + Readable(1.0 / f);
}

bool ChainToPipeline(const Transformation& t, std::string* pipeline, std::string* refusal) {
  Translation translation(t, refusal);
  return translation.Run(t.chain, pipeline);
}

std::string PipelineToProjJson(const std::string& pipeline) {
  return "{\n"
         "  \"$schema\": \"https://proj.org/schemas/v0.5/projjson.schema.json\",\n"
         "  \"type\": \"Conversion\",\n"
         "  \"name\": \"PROJ-based coordinate operation\",\n"
         "  \"method\": {\n"
         "    \"name\": " + JsonString("PROJ-based operation method: " + pipeline) + "\n"
         "  },\n"
         "  \"parameters\": []\n"
         "}\n";
}
