/*
 * Makes Spinner available from the given factory under the name "Spinner".
 */
#include "engine/demo/DemoComponents.h"

#include "engine/content/Factory.h"
#include "engine/demo/Spinner.h"

namespace eng {

void RegisterDemoComponents(Factory& factory) { factory.Register<Spinner>("Spinner"); }

}  // namespace eng
