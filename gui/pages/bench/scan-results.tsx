import { useBench } from "../../core/store";
import { rowKey } from "../../core/ui";
import { stagedHeader } from "./bench-values";
import { PRIMARY_BUTTON } from "./bench-kit";
import { SecondaryButton } from "./secondary-button";
import type { WorkImport } from "./use-work-import";

/** The sessions one scan staged, five at a time. */
export function ScanResults({ work }: { work: WorkImport }) {
  const bench = useBench();
  const staged = bench.filter((e) => work.staged.includes(e.id));
  const listed = staged.slice(0, work.shown);
  const remaining = staged.length - listed.length;
  return (
    <>
      {staged.length === 0 ? (
        <p className="text-sm text-muted-foreground">
          No importable sessions were found. Paste the path to an exported session or project folder and scan again.
        </p>
      ) : (
        <>
          <h3 className="text-sm font-medium">{stagedHeader(staged.length, listed.length)}</h3>
          <ul className="flex flex-col gap-1.5">
            {listed.map((e, i) => (
              <li
                key={rowKey(listed, i, "id")}
                className="flex min-w-0 flex-wrap items-baseline justify-between gap-x-3 rounded-md border border-border px-3 py-2 text-xs"
              >
                <span className="daemon-text">
                  <bdi className="font-medium">{e.name}</bdi> <span className="text-muted-foreground">{e.harness}</span>{" "}
                  <span className="text-muted-foreground">
                    <bdi>{e.sourceLabel}</bdi>
                  </span>
                </span>
                <span className="font-mono text-[10px] text-muted-foreground">
                  health {Math.round(e.health ?? 0)} · sig {e.signature}
                </span>
              </li>
            ))}
          </ul>
          {remaining > 0 && (
            <SecondaryButton className="self-start" onClick={work.showMore}>
              Load more ({remaining} remaining)
            </SecondaryButton>
          )}
        </>
      )}
      <div className="flex gap-2">
        <SecondaryButton onClick={work.back}>← Back</SecondaryButton>
        {staged.length > 0 && (
          <button type="button" className={PRIMARY_BUTTON} onClick={work.finish}>
            Done
          </button>
        )}
      </div>
    </>
  );
}
