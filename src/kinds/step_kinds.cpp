#include "kinds/step_kinds.h"

#include "steps/simple_steps.h"
#include "steps/height.h"
#include "steps/plane_formulas.h"
#include "steps/seven_param.h"
#include "projections/frame.h"

namespace {

constexpr StepKind StepKinds[] = {
    {StepGeoCart, "GEOCART", false, DescribeGeocentric},
    {StepCartGeo, "CARTGEO", true, DescribeGeocentric},
    {StepXysub, "XYSUB", false, DescribeXysub},
    {StepStack, "STACK", false, DescribeStack},
    {StepReturn, "RETURN", false, DescribeReturn},
    {StepAffine, "6-PAR", false, DescribeAffine},
    {StepComplexPolynomial, "KONFORM", false, DescribePolynomial},
    {StepPolynomial, "POLYNOM", false, DescribePolynomial},
    {StepPairedPolynomial, "APOLYNOM", false, DescribePolynomial},
    {StepHeightFormula, "2-PAR", false, DescribeHeightFormula},
    {StepSetHeight, "HTRANS", false, DescribeSetHeight},
    {StepSevenParamForward, "BW", false, DescribeSevenParam},
    {StepSevenParamInverse, "BW", true, DescribeSevenParam},
    {StepGaussForward, "GAUSS", false, DescribeGauss},
    {StepGaussInverse, "GAUSS", true, DescribeGauss},
    {StepLambertForward, "LAMBERT", false, DescribeLambert},
    {StepLambertInverse, "LAMBERT", true, DescribeLambert},
    {StepMercatorForward, "MERCATOR", false, DescribeMercator},
    {StepMercatorInverse, "MERCATOR", true, DescribeMercator},
    {StepObliqueMercatorForward, "OBLIQUEMERCATOR", false, DescribeObliqueMercator},
    {StepObliqueMercatorInverse, "OBLIQUEMERCATOR", true, DescribeObliqueMercator},
    {StepStereoForward, "STEREOGR", false, DescribeStereo},
    {StepStereoInverse, "STEREOGR", true, DescribeStereo},
    {StepEqualAreaForward, "LAMBERTAZEQAREA", false, DescribeEqualArea},
    {StepEqualAreaInverse, "LAMBERTAZEQAREA", true, DescribeEqualArea},
};

}  // namespace

const StepKind* FindStepKind(int32_t type) {
  for (const StepKind& kind : StepKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

bool IsInverseStep(const Step* step) {
  switch (step->type) {
    case StepAffine: return static_cast<const AffineStep*>(step)->inverse;
    case StepHeightFormula: return static_cast<const HeightFormulaStep*>(step)->inverse;
    default: {
      const StepKind* kind = FindStepKind(step->type);
      return kind != nullptr && kind->inverse;
    }
  }
}

std::vector<ruvize::StepDescription> DescribeChain(const Step* chain) {
  std::vector<ruvize::StepDescription> steps;
  std::vector<int32_t> stackPlaces;  // by slot
  for (const Step* step = chain; step != nullptr; step = step->next) {
    ruvize::StepDescription& d = steps.emplace_back();
    const StepKind* kind = FindStepKind(step->type);
    if (kind == nullptr) continue;
    d.keyword = kind->keyword;
    d.direction = IsInverseStep(step) ? ruvize::Direction::Inverse : ruvize::Direction::Forward;
    kind->describe(step, &d);
    // Which STACK a RETURN restores is known only from the chain.
    if (step->type == StepStack) {
      stackPlaces.push_back(static_cast<int32_t>(steps.size()) - 1);
    } else if (const auto* r = static_cast<const ReturnStep*>(step);
               step->type == StepReturn && r->stack != nullptr) {
      d.restores = stackPlaces[static_cast<std::size_t>(r->stack->slot)];
    }
  }
  return steps;
}
