// "Connect a harness": pick a provider and save its key for future work.

import { Button, mergeClassNames } from "../../core/ui";
import { FIELD, PRIMARY_BUTTON } from "./bench-kit";
import { SecondaryButton } from "./secondary-button";
import { CONNECT_PROVIDERS, type ConnectProvider } from "./connect-providers";
import type { WorkImport } from "./use-work-import";

function LocalHistory({ choice, onScan }: { choice: ConnectProvider; onScan(): void }) {
  if (choice.desktopFolder) {
    return (
      <div className="rounded-md border border-border bg-background/40 px-3 py-2 text-xs text-muted-foreground">
        {choice.label} has a desktop app. If it's installed on this machine, try{" "}
        <Button variant="link" size="bare" className="font-medium" onClick={onScan}>
          Scan This Machine
        </Button>{" "}
        first — no API key needed.
        <div className="mt-1 font-mono text-[11px] text-foreground">{choice.desktopFolder}</div>
      </div>
    );
  }
  if (choice.exportOnly) {
    return (
      <div className="rounded-md border border-border bg-background/40 px-3 py-2 text-xs text-muted-foreground">
        {choice.label} has no desktop app on Linux. For its past chats, use its export file: scan the export folder or its
        conversations.json with Scan Path.
        <div className="mt-1 font-mono text-[11px] text-foreground">export file</div>
      </div>
    );
  }
  return null;
}

export function ConnectHarness({ work }: { work: WorkImport }) {
  const choice = CONNECT_PROVIDERS.find((p) => p.id === work.provider);
  return (
    <>
      <h3 className="text-sm font-medium">Connect a harness</h3>
      <p className="text-xs leading-relaxed text-muted-foreground">
        Select a provider and enter an API key. ZELK stores the key locally so agents can use that harness for future work. Past chat
        imports still come from a local app cache or an exported transcript file.
      </p>
      <div role="radiogroup" aria-label="Provider" className="grid gap-2 [grid-template-columns:repeat(auto-fill,minmax(150px,1fr))]">
        {CONNECT_PROVIDERS.map((p) => (
          <button
            key={p.id}
            type="button"
            role="radio"
            aria-checked={p.id === work.provider}
            className={mergeClassNames(
              "flex flex-col items-start rounded-md border px-3 py-2 text-left",
              p.id === work.provider ? "border-primary/60 bg-primary/10" : "border-border hover:bg-secondary",
            )}
            onClick={() => work.setProvider(p.id)}
          >
            <span className="text-xs font-medium">{p.label}</span>
            <span className="text-[10px] text-muted-foreground">{p.note}</span>
          </button>
        ))}
      </div>
      {choice && <LocalHistory choice={choice} onScan={work.autoDetect} />}
      {choice?.id === "other" && (
        <p className="text-xs text-muted-foreground">
          Custom OpenAI-compatible endpoints need a base URL plus key. Use Settings for that configuration.
        </p>
      )}
      <input
        type="password"
        autoComplete="off"
        aria-label="API key"
        className={mergeClassNames(FIELD, "font-mono")}
        placeholder={choice?.keyPlaceholder ?? "API key"}
        value={work.key}
        onChange={(e) => work.setKey(e.target.value)}
      />
      <div className="flex gap-2">
        <button type="button" className={PRIMARY_BUTTON} disabled={!choice} onClick={work.saveKey}>
          Save Key
        </button>
        <SecondaryButton onClick={work.cancelConnect}>Cancel</SecondaryButton>
      </div>
    </>
  );
}
