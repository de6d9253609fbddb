// Today's work on home: what is running now and what shipped, each line by its persona.

import type { ReactNode } from "react";
import type { Persona, TodayBrief } from "../../../../core/store/records";
import { storeSelectors, useStore } from "../../../../core/store";
import { Avatar, formatTimeAgo, rowKey } from "../../../../core/ui";
import { personaByFirstOrFullNameAnyCase } from "../../prompt";
import { ReceiptMark } from "../receipt-mark";
import { SectionTitle } from "./section-title";

interface ListProps<T> {
  entries: readonly T[];
  personas: readonly Persona[];
  avatarStyle: string;
}

function Byline({ byName, personas, avatarStyle }: { byName?: string; personas: readonly Persona[]; avatarStyle: string }) {
  const name = byName ?? "";
  const title = personaByFirstOrFullNameAnyCase(personas, name)?.title;
  return (
    <>
      <Avatar seed={name} style={avatarStyle} className="h-6 w-6 shrink-0 rounded-full bg-secondary" />
      <span className="shrink-0 text-xs font-medium">
        <bdi>{name}</bdi>
      </span>
      {title && (
        <span className="shrink-0 text-[11px] text-muted-foreground">
          <bdi>{title}</bdi>
        </span>
      )}
      <span className="shrink-0 text-muted-foreground" aria-hidden="true">
        →
      </span>
    </>
  );
}

function TodayList<T extends { taskId: string; byName?: string; summary?: string }>({
  title,
  entries,
  personas,
  avatarStyle,
  after,
}: ListProps<T> & { title: string; after: (entry: T) => ReactNode }) {
  if (entries.length === 0) return null;
  return (
    <section aria-label={title}>
      <SectionTitle>{title}</SectionTitle>
      <ul className="flex flex-col gap-1.5">
        {entries.map((entry, i, all) => (
          <li
            key={rowKey(all, i, "taskId")}
            className="flex flex-wrap items-center gap-2 rounded-md border border-border/40 bg-card/30 px-3 py-2"
          >
            <Byline byName={entry.byName} personas={personas} avatarStyle={avatarStyle} />
            <span className="flex-1 text-xs daemon-text">
              <bdi>{entry.summary}</bdi>
            </span>
            {after(entry)}
          </li>
        ))}
      </ul>
    </section>
  );
}

export function RunningNow(props: ListProps<TodayBrief["runningNow"][number]>) {
  return (
    <TodayList
      title="Running now"
      {...props}
      after={(entry) => entry.eta && <span className="shrink-0 font-mono text-[10px] text-primary">{entry.eta}</span>}
    />
  );
}

export function ShippedToday(props: ListProps<TodayBrief["shippedToday"][number]>) {
  const nowMs = useStore(storeSelectors.nowMs);
  return (
    <TodayList
      title="Shipped today"
      {...props}
      after={(entry) => (
        <>
          <ReceiptMark status={entry.receiptStatus} />
          {entry.at && <span className="shrink-0 font-mono text-[10px] text-muted-foreground">{formatTimeAgo(entry.at, nowMs)}</span>}
        </>
      )}
    />
  );
}
