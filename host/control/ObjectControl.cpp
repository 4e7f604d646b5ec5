// The control API of SimHostObjects.h, over the simulated world.
#include "SimHostObjects.h"

#include "Objects.h"

namespace simhost {

std::vector<DrawnObjects> ObjectsDrawn() { return sim::ObjectsDrawn(); }
int LoadedObjectCount() { return sim::LoadedObjectCount(); }
int ObjectReferences(XPLMObjectRef object) { return sim::ObjectReferences(object); }

}  // namespace simhost
