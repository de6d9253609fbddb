// Home: where the project stands, the way into job progress, the task list and today's work,
// or, before anything runs or ships, the first-run block.

import { useOwnerAvatarStyle, usePersonas, useProject, useTodayPart } from "../../../core/store";
import { useDashboardValues } from "../dashboard-context";
import { FirstRunBlock } from "./home/first-run-block";
import { JobProgressButton } from "./home/job-progress-button";
import { ProjectTaskList } from "./home/project-task-list";
import { RunningNow, ShippedToday } from "./home/today-lists";
import { isFirstRun } from "./progress-lines";

export function HomePanel() {
  const { chiefOfStaffName } = useDashboardValues();
  const project = useProject();
  const unattendedFor = useTodayPart("unattendedFor");
  const runningNow = useTodayPart("runningNow");
  const shippedToday = useTodayPart("shippedToday");
  const { shipped, inFlight, needsYou, drifting } = useTodayPart("counts");
  const personas = usePersonas();
  const avatarStyle = useOwnerAvatarStyle();
  return (
    <div className="h-full overflow-y-auto p-6" data-testid="home-panel">
      <div className="mx-auto flex max-w-3xl flex-col gap-5">
        <header>
          <h2 className="text-lg font-medium daemon-text">
            <bdi>{project.name}</bdi>
          </h2>
          <p className="mt-1 text-sm text-muted-foreground">
            <bdi>{chiefOfStaffName}</bdi> has been running things for {unattendedFor}.
          </p>
          <p className="mt-1 font-mono text-xs text-muted-foreground" data-testid="today-counts">
            {shipped} shipped · {inFlight} in flight · {needsYou} needs you · {drifting} drifting
          </p>
        </header>
        <JobProgressButton />
        <ProjectTaskList avatarStyle={avatarStyle} />
        <RunningNow entries={runningNow} personas={personas} avatarStyle={avatarStyle} />
        <ShippedToday entries={shippedToday} personas={personas} avatarStyle={avatarStyle} />
        {isFirstRun({ runningNow, shippedToday }) && <FirstRunBlock project={project} personas={personas} avatarStyle={avatarStyle} />}
      </div>
    </div>
  );
}
