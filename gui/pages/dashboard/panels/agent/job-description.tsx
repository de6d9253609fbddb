// "Job Description": the published description without its project context, else the role's
// standing profile, else a note that it is still to come.

import type { JdVersion } from "../../../../core/store/records";
import { AgentSection } from "./agent-section";
import type { RoleProfile } from "./agent-tables";
import { jdHeader, jdView } from "./agent-values";

export interface JobDescriptionProps {
  active?: JdVersion;
  profile?: RoleProfile;
  open: boolean;
  onToggle: () => void;
}

export function JobDescription({ active, profile, open, onToggle }: JobDescriptionProps) {
  const view = jdView(active, profile);
  return (
    <AgentSection title="Job Description" value={jdHeader(active, profile)} open={open} onToggle={onToggle}>
      {view.kind === "jd" && (
        <div className="text-xs leading-relaxed">
          <p className="whitespace-pre-wrap daemon-text">
            <bdi>{view.text}</bdi>
          </p>
          <p className="mt-2 font-mono text-[10px] text-muted-foreground daemon-text">hash {view.hash}</p>
        </div>
      )}
      {view.kind === "profile" && (
        <div className="text-xs leading-relaxed">
          <p className="daemon-text">
            <bdi>{view.profile.summary}</bdi>
          </p>
          <h4 className="mt-2 font-mono text-[10px] uppercase tracking-[0.16em] text-muted-foreground">Responsibilities</h4>
          <ul className="mt-1 list-disc pl-4">
            {view.profile.responsibilities.map((r) => (
              <li key={r}>
                <bdi>{r}</bdi>
              </li>
            ))}
          </ul>
          <div className="mt-2 flex flex-wrap gap-1.5">
            {view.profile.strengths.map((s) => (
              <span key={s} className="rounded-full border border-primary/30 bg-primary/10 px-2 py-0.5 text-[10px] text-primary">
                {s}
              </span>
            ))}
          </div>
        </div>
      )}
      {view.kind === "none" && (
        <p className="text-xs text-muted-foreground">Waiting for Mirel to publish this role's active job description.</p>
      )}
    </AgentSection>
  );
}
