// What a bench entry says about itself: why it is benched, its suggested skills, its signature
// and where it came from.

import type { BenchEntry } from "../../core/store/records";
import { sourceLine } from "./bench-values";

export function BenchCardDetails({ entry, nowMs }: { entry: BenchEntry; nowMs: number }) {
  return (
    <>
      {entry.reason && (
        <p className="text-xs leading-relaxed text-muted-foreground daemon-text">
          <bdi>{entry.reason}</bdi>
        </p>
      )}
      {(entry.suggestedSkills ?? []).length > 0 && (
        <ul className="flex flex-wrap gap-1" aria-label="Suggested skills">
          {(entry.suggestedSkills ?? []).slice(0, 4).map((skill) => (
            <li key={skill} className="max-w-full rounded border border-border px-1.5 py-0.5 text-[10px] text-muted-foreground daemon-text">
              <bdi>{skill}</bdi>
            </li>
          ))}
        </ul>
      )}
      <div className="flex flex-wrap items-center justify-between gap-2 font-mono text-[10px] text-muted-foreground">
        <span>ZELK {entry.signature}</span>
        <span className="daemon-text">
          <bdi>{sourceLine(entry, nowMs)}</bdi>
        </span>
      </div>
    </>
  );
}
