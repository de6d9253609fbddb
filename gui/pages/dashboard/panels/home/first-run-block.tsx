// Before anything runs or ships: the team, its first lines and what protects it.

import { Check } from "lucide-react";
import { count } from "../../../../core/operating/text";
import type { Persona, Project } from "../../../../core/store/records";
import { Avatar, ItemsInView, ROWS_DRAWN_AT_ONCE, rowKey } from "../../../../core/ui";
import { useDashboardValues } from "../../dashboard-context";
import { workingOnLine } from "../progress-lines";
import { SectionTitle } from "./section-title";

export const PROTECTION_LINES: readonly [string, string][] = [
  ["Mathematical signatures", " sealing every action your team takes"],
  ["Content-blind", " — ULVEK watches behavior, never sees your work"],
  ["Behavioral baselines", " establishing now — drift is caught the moment anyone goes off-track"],
  ["ULVEK scores", " initialized at 100, refreshed every duty cycle"],
];

const TEAM_LIST = "flex flex-col gap-1.5";
const MEMBER = "flex items-center gap-2 text-xs";
const MEMBER_GAP_PX = 6;

/** One member's line: avatar, name, title and what it is starting on. */
function TeamMember({ persona: p, avatarStyle }: { persona: Persona; avatarStyle: string }) {
  return (
    <>
      <Avatar seed={p.name} style={avatarStyle} className="h-6 w-6 shrink-0 rounded-full bg-secondary" />
      <span className="daemon-text">
        <bdi className="font-medium">{p.name}</bdi>{" "}
        <span className="text-muted-foreground">
          <bdi>{p.title}</bdi>
        </span>
        {p.currentTask?.summary && (
          <span className="text-muted-foreground">
            {" "}
            · starting on <bdi>{p.currentTask.summary}</bdi>
          </span>
        )}
      </span>
    </>
  );
}

/** A member's height before it is drawn: the avatar's, or about one line of text per 100 characters. */
function estimatedMemberHeight(p: Persona): number {
  const characters = `${p.name} ${p.title} · starting on ${p.currentTask?.summary ?? ""}`.length;
  return Math.max(24, 16 * Math.ceil(characters / 100));
}

/** The team, every member at once when it is small, else a screenful at a time as the panel scrolls. */
function TeamList({ personas, avatarStyle }: { personas: readonly Persona[]; avatarStyle: string }) {
  if (personas.length <= ROWS_DRAWN_AT_ONCE)
    return (
      <ul className={TEAM_LIST}>
        {personas.map((p, i, all) => (
          <li key={rowKey(all, i, "roleCode")} className={MEMBER}>
            <TeamMember persona={p} avatarStyle={avatarStyle} />
          </li>
        ))}
      </ul>
    );
  return (
    <ItemsInView
      as="ul"
      className={TEAM_LIST}
      itemClassName={MEMBER}
      count={personas.length}
      gap={MEMBER_GAP_PX}
      source={personas}
      estimate={(i) => estimatedMemberHeight(personas[i])}
      item={(i) => <TeamMember persona={personas[i]} avatarStyle={avatarStyle} />}
    />
  );
}

export interface FirstRunBlockProps {
  project: Pick<Project, "name" | "description">;
  personas: readonly Persona[];
  avatarStyle: string;
}

export function FirstRunBlock({ project, personas, avatarStyle }: FirstRunBlockProps) {
  const { chiefOfStaffName, dashboardFeed } = useDashboardValues();
  const workingOn = workingOnLine(project, chiefOfStaffName);
  return (
    <section aria-label="Your factory is online" className="flex flex-col gap-4 rounded-lg border border-primary/30 bg-primary/5 p-4">
      <div>
        <h3 className="text-base font-medium">Your factory is online</h3>
        {workingOn && (
          <p className="mt-1 text-sm text-muted-foreground daemon-text">
            <bdi>{workingOn}</bdi>
          </p>
        )}
      </div>
      <div>
        <SectionTitle>Your team</SectionTitle>
        <TeamList personas={personas} avatarStyle={avatarStyle} />
      </div>
      {dashboardFeed.length > 0 && (
        <div>
          <SectionTitle>Just now</SectionTitle>
          <ul className="flex flex-col gap-1">
            {dashboardFeed.slice(-4).map((item, i, all) => (
              <li key={rowKey(all, i, "id")} className="text-xs daemon-text">
                <span className="text-muted-foreground">
                  <bdi>{item.fromName}</bdi> ·{" "}
                </span>
                <bdi>{item.content}</bdi>
              </li>
            ))}
          </ul>
        </div>
      )}
      <div className="rounded-md border border-border/50 bg-card/40 p-3">
        <div className="text-sm font-medium">Protected by ULVEK · watching {count(personas.length, "agent")}</div>
        <ul className="mt-2 flex flex-col gap-1">
          {PROTECTION_LINES.map(([phrase, rest]) => (
            <li key={phrase} className="flex items-start gap-2 text-xs text-muted-foreground">
              <Check className="mt-0.5 h-3 w-3 shrink-0 text-primary" aria-hidden="true" />
              <span>
                <strong className="font-medium text-foreground">{phrase}</strong>
                {rest}
              </span>
            </li>
          ))}
        </ul>
      </div>
      <p className="text-xs text-muted-foreground">
        First deliverables will land here as the team ships. They’ll surface decisions when they need you — or give a directive below to
        nudge the work.
      </p>
    </section>
  );
}
