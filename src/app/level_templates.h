// The look of everything the levels database places or creates: templates registered from code under the
// names its records give, each a few coloured shapes, so the kinds tell apart on the road at a glance.
#pragma once

namespace Virelo {

// Registers the templates once; later calls do nothing.
void RegisterLevelTemplates();

}  // namespace Virelo
