/*
 * Gives the visitor nothing, as the component holds only a flag.
 */
#include "platform/ui/FocusStart.h"

void FocusStart::VisitHandles(HandleVisitor&) {}
