#include "reading/keywords.h"

// Searched in this order: the first row that matches wins.
const KeywordRow KeywordTable[KeywordCount] = {
    {"FSYSTEM", TokFsystem},
    {"TSYSTEM", TokTsystem},
    {"SYSTEM", TokSystem},
    {"TFFIL", TokTffil},
    {"ELLIPSOID", TokEllipsoid},
    {"CARTGEO", TokCartgeo},
    {"GEOCART", TokGeocart},
    {"PROJ", TokProj},
    {"GAUSS", TokGauss},
    {"LAMBERT", TokLambert},
    {"MERCATOR", TokMercator},
    {"OBLIQUEMERCATOR", TokObliqueMercator},
    {"STEREOGR", TokStereogr},
    {"LAMBERTAZEQAREA", TokLambertAzEqArea},
    {"BW", TokBw},
    {"MB", TokMb},
    {"HTRANS", TokHtrans},
    {"FORMEL", TokFormel},
    {"PLAN", TokPlan},
    {"6-PAR", Tok6Par},
    {"AFFIN#", TokAffin},
    {"HELMERT", TokHelmert},
    {"UNIT#", TokUnit},
    {"TRANSLATION", TokTranslation},
    {"KONFORM", TokKonform},
    {"KPOLYNOM", TokKonform},
    {"POLYNOM", TokPolynom},
    {"APOLYNOM", TokApolynom},
    {"CART", TokCart},
    {"2-PAR", Tok2Par},
    {"AREA", TokArea},
    {"GRUNDMEDELFEL", TokGrundmedelfel},
    {"RESIDUAL", TokResidual},
    {"STACK", TokStack},
    {"RETURN", TokReturn},
    {"LATLONG", TokLatlong},
    {"METER", TokMeter},
    {"DEG", TokDeg},
    {"GON", TokGon},
    {"SEC", TokSec},
    {"DPT", TokDpt},
    {"DMP", TokDmp},
    {"NORMAL", TokNormal},
    {"XYSUB", TokXysub},
    {"HTYP", TokHtyp},
    {"G", TokG},
    {"S", TokS},
    {"ODEF", TokOdef},
    {"X", TokX},
    {"Y", TokY},
    {"Z", TokZ},
    {"INVERS", TokInvers},
    {"SLUT", TokSlut},
    {"STOP", TokSlut},
};

static bool RowMatches(const char* keyword, const char* word) {
  for (int i = 0;; ++i) {
    if (keyword[i] != word[i]) return false;
    if (word[i] == '\0') return true;
    if (keyword[i + 1] == '#') return true;
  }
}

Token LookUpKeyword(const char* upperWord) {
  for (const KeywordRow& row : KeywordTable) {
    if (RowMatches(row.keyword, upperWord)) return row.code;
  }
  return TokNone;
}

std::string KeywordText(int32_t code) {
  for (const KeywordRow& row : KeywordTable) {
    if (row.code != code) continue;
    std::string keyword = row.keyword;
    if (!keyword.empty() && keyword.back() == '#') keyword.pop_back();
    return keyword;
  }
  return {};
}
