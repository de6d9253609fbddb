// "Bring your own work": the work-import panel in its five modes.

import { Loader2 } from "lucide-react";
import { ErrorNote, StatusDot } from "../../core/ui";
import { importedHeadline } from "./bench-values";
import { FIELD } from "./bench-kit";
import { SecondaryButton } from "./secondary-button";
import { ConnectHarness } from "./connect-harness";
import { ScanResults } from "./scan-results";
import { useWorkImport, type WorkImport } from "./use-work-import";

export function WorkImportPanel() {
  const work = useWorkImport();
  return (
    <div className="flex flex-col gap-3 rounded-lg border border-border bg-card/40 p-4" data-testid="work-import">
      {work.mode === "idle" && <Idle work={work} />}
      {work.mode === "scanning" && (
        <div className="flex items-center gap-3 py-4">
          <Loader2 className="h-4 w-4 animate-spin text-primary" aria-hidden="true" />
          <div>
            <div className="text-sm">Scanning sources...</div>
            <div className="text-xs text-muted-foreground">Reading local session files and staging signed health checks</div>
          </div>
        </div>
      )}
      {work.mode === "results" && <ScanResults work={work} />}
      {work.mode === "done" && <Done work={work} />}
      {work.mode === "connect" && <ConnectHarness work={work} />}
      <ErrorNote text={work.error} />
    </div>
  );
}

const ACTIONS = [
  ["Scan Path", "Run a local ZELK health check and stage matching work", "scanPath"],
  ["Save API Key", "Make a provider available for future agent work", "openConnect"],
  ["Auto-Detect", "Check known local harness folders", "autoDetect"],
] as const;

function Idle({ work }: { work: WorkImport }) {
  return (
    <>
      <h3 className="text-sm font-medium">Bring your work with you.</h3>
      <p className="text-xs leading-relaxed text-muted-foreground">
        Already using AI tools? Import your existing sessions into ZELK. We read local files from desktop apps on this machine or from
        exported transcript files. API keys make connected sources available for future work; they do not by themselves expose past chat
        history. Every import gets an ZELK health check and identity. They sit on the bench until you assign them.
      </p>
      <input
        className={FIELD}
        aria-label="Session path"
        placeholder="/path/to/existing/session or project folder"
        value={work.path}
        onChange={(e) => work.setPath(e.target.value)}
      />
      <div className="grid gap-2 sm:grid-cols-3">
        {ACTIONS.map(([label, hint, action]) => (
          <button
            key={label}
            type="button"
            className="flex flex-col items-start gap-0.5 rounded-md border border-border px-3 py-2 text-left hover:border-primary/40 hover:bg-secondary"
            onClick={work[action]}
          >
            <span className="text-xs font-medium">{label}</span>
            <span className="text-[11px] text-muted-foreground">{hint}</span>
          </button>
        ))}
      </div>
      <p className="text-[11px] text-muted-foreground">
        Local scan reads files from your filesystem only — no API calls, no data leaves your machine. For past chats, use a desktop cache or
        export file. API keys are for running future work.
      </p>
      {work.success && (
        <p role="status" className="text-xs text-primary daemon-text">
          {work.success}
        </p>
      )}
    </>
  );
}

function Done({ work }: { work: WorkImport }) {
  const count = work.staged.length;
  return (
    <>
      <h3 className="flex items-center gap-2 text-sm font-medium">
        <StatusDot pulse /> {importedHeadline(count)}
      </h3>
      <p className="text-xs leading-relaxed text-muted-foreground">
        Your imported sessions are now on the bench below. Each one has been given an ZELK identity and health score. Add them to your
        current team, assign them to another project, or leave them here until you need them.
      </p>
      <SecondaryButton className="self-start" onClick={work.importMore}>
        Import more sessions
      </SecondaryButton>
    </>
  );
}
