#pragma once
// The ribbon rows of the base-data forms: school, period times, subjects, grades, classes, room kinds, rooms,
// head-teacher kinds, professional titles, research groups, teachers, activity times and allowance kinds.

namespace quorvan {

class CommandHandlers;

void RegisterBasicForms(CommandHandlers& handlers);

}  // namespace quorvan
