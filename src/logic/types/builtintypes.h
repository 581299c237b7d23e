// Factories of the logic of each built-in question type (one per file of this folder).
#pragma once

#include "logic/typelogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeSingleChoice();      // "S"
std::unique_ptr<TypeLogic> makeMultipleChoice();    // "M"
std::unique_ptr<TypeLogic> makeMatching();          // "D"
std::unique_ptr<TypeLogic> makeDragIntoText();      // "DT"
std::unique_ptr<TypeLogic> makeDragOntoPicture();   // "DT1"
std::unique_ptr<TypeLogic> makeFillText();          // "F1"
std::unique_ptr<TypeLogic> makeFillPicture();       // "F2"
std::unique_ptr<TypeLogic> makeHotSpot();           // "HS"
std::unique_ptr<TypeLogic> makeTreeView();          // "TW"
std::unique_ptr<TypeLogic> makeSimlet();            // "SML"
std::unique_ptr<TypeLogic> makeTestlet();           // "TL"
std::unique_ptr<TypeLogic> makeRouterSimulation();  // "SIM"

} // namespace logic::types
