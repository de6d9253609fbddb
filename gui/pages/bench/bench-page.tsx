// The bench, the dashboard's `bench` panel: roles waiting to be activated, imported work,
// and the two import tools.

import type { ReactNode } from "react";
import { useBench } from "../../core/store";
import type { BenchEntry } from "../../core/store/records";
import { Eyebrow, PageFrame, rowKey } from "../../core/ui";
import { BenchCard } from "./bench-card";
import { benchedCount, benchGroups } from "./bench-values";
import { ChatImportPanel } from "./chat-import-panel";
import { WorkImportPanel } from "./work-import-panel";

function BenchList({ title, entries }: { title: string; entries: BenchEntry[] }) {
  if (entries.length === 0) return null;
  return (
    <div className="flex flex-col gap-2">
      <h3 className="text-xs font-medium text-muted-foreground">{title}</h3>
      <ul className="grid gap-3 [grid-template-columns:repeat(auto-fill,minmax(300px,1fr))]">
        {entries.map((e, i) => (
          <BenchCard key={rowKey(entries, i, "id")} entry={e} />
        ))}
      </ul>
    </div>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-3">
      <Eyebrow as="h2">{title}</Eyebrow>
      {children}
    </section>
  );
}

export function BenchPage() {
  const bench = useBench();
  const { future, imported } = benchGroups(bench);
  return (
    <PageFrame
      eyebrow="// team / bench"
      title="The bench."
      subtitle="ZELK suggested roles and imported work that can be activated when the project needs them."
      actions={
        <span
          className="rounded-full border border-border px-2.5 py-1 font-mono text-[11px] text-muted-foreground"
          data-testid="bench-badge"
        >
          {benchedCount(bench)} benched
        </span>
      }
    >
      <div className="flex flex-col gap-8" data-testid="bench-page">
        <Section title="On the bench">
          {bench.length === 0 ? (
            <p className="text-sm text-muted-foreground">
              No bench roles yet. ZELK will add future-phase roles here as the project evolves.
            </p>
          ) : (
            <>
              <BenchList title="ZELK bench · future roles" entries={future} />
              <BenchList title="Imported work · bring your own history" entries={imported} />
            </>
          )}
        </Section>
        <Section title="Bring your own work">
          <WorkImportPanel />
        </Section>
        <Section title="Past chats">
          <ChatImportPanel />
        </Section>
      </div>
    </PageFrame>
  );
}
