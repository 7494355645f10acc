/*
 * Pairs node paths with material names by index; a negative count empties both lists, and a
 * smaller one drops the tail.
 */
#include "game/map/editor/KivMatEditor.h"

namespace KivFramework {

REGISTER_COMPONENT(KivMatEditor);

void KivMatEditor::SetPath() {
  nodepath.resize(std::max(count, 0));
  mname.resize(nodepath.size());
}

void KivMatEditor::Describe(Fields& fields) {
  fields.Value("count", count);
  fields.Value("nodepath", nodepath);
  fields.Value("mname", mname);
}

}  // namespace KivFramework
