// Today's work on home: what is running now and what shipped, each line by its persona.

import type { Persona, TodayBrief } from "../../../../core/store/records";
import { buildAvatarUrl, formatTimeAgo } from "../../../../core/ui";
import { useStore, storeSelectors } from "../../../../core/store";
import { personaByName } from "../../prompt";
import { ReceiptMark } from "../receipt-mark";
import { SectionTitle } from "./section-title";

interface ListProps<T> {
  entries: readonly T[];
  personas: readonly Persona[];
  avatarStyle: string;
}

function Byline({ byName, personas, avatarStyle }: { byName?: string; personas: readonly Persona[]; avatarStyle: string }) {
  const name = byName ?? "";
  const title = personaByName(personas, name)?.title;
  return (
    <>
      <img src={buildAvatarUrl(name, avatarStyle)} alt="" className="h-6 w-6 shrink-0 rounded-full bg-secondary" />
      <span className="shrink-0 text-xs font-medium"><bdi>{name}</bdi></span>
      {title && <span className="shrink-0 text-[11px] text-muted-foreground"><bdi>{title}</bdi></span>}
      <span className="shrink-0 text-muted-foreground" aria-hidden="true">→</span>
    </>
  );
}

export function RunningNow({ entries, personas, avatarStyle }: ListProps<TodayBrief["runningNow"][number]>) {
  if (entries.length === 0) return null;
  return (
    <section aria-label="Running now">
      <SectionTitle>Running now</SectionTitle>
      <ul className="flex flex-col gap-1.5">
        {entries.map((entry) => (
          <li key={entry.taskId} className="flex flex-wrap items-center gap-2 rounded-md border border-border/40 bg-card/30 px-3 py-2">
            <Byline byName={entry.byName} personas={personas} avatarStyle={avatarStyle} />
            <span className="min-w-0 flex-1 break-words text-xs [overflow-wrap:anywhere]"><bdi>{entry.summary}</bdi></span>
            {entry.eta && <span className="shrink-0 font-mono text-[10px] text-primary">{entry.eta}</span>}
          </li>
        ))}
      </ul>
    </section>
  );
}

export function ShippedToday({ entries, personas, avatarStyle }: ListProps<TodayBrief["shippedToday"][number]>) {
  const nowMs = useStore(storeSelectors.nowMs);
  if (entries.length === 0) return null;
  return (
    <section aria-label="Shipped today">
      <SectionTitle>Shipped today</SectionTitle>
      <ul className="flex flex-col gap-1.5">
        {entries.map((entry) => (
          <li key={entry.taskId} className="flex flex-wrap items-center gap-2 rounded-md border border-border/40 bg-card/30 px-3 py-2">
            <Byline byName={entry.byName} personas={personas} avatarStyle={avatarStyle} />
            <span className="min-w-0 flex-1 break-words text-xs [overflow-wrap:anywhere]"><bdi>{entry.summary}</bdi></span>
            <ReceiptMark status={entry.receiptStatus} />
            {entry.at && <span className="shrink-0 font-mono text-[10px] text-muted-foreground">{formatTimeAgo(entry.at, nowMs)}</span>}
          </li>
        ))}
      </ul>
    </section>
  );
}
