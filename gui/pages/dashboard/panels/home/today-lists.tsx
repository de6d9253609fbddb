// Today's work on home: what is running now and what shipped, each line by its persona. A team
// of hundreds runs and ships hundreds of lines: a long list is drawn as its lines come into the
// panel's view, and a line whose entry did not change is not drawn again for a pushed update.

import { memo, type ReactNode } from "react";
import type { Persona, TodayBrief } from "../../../../core/store/records";
import { storeSelectors, useStore } from "../../../../core/store";
import { Avatar, formatTimeAgo, ItemsInView, rowKey } from "../../../../core/ui";
import { personaByFirstOrFullNameAnyCase } from "../../prompt";
import { ReceiptMark } from "../receipt-mark";
import { SectionTitle } from "./section-title";

interface ListProps<T> {
  entries: readonly T[];
  personas: readonly Persona[];
  avatarStyle: string;
}

type RunningEntry = TodayBrief["runningNow"][number];
type ShippedEntry = TodayBrief["shippedToday"][number];

/** A line's height before it is drawn: the persona's avatar in its padded box. */
const LINE_PX = 42;
const LINE_GAP_PX = 6;
const LINE = "flex flex-wrap items-center gap-2 rounded-md border border-border/40 bg-card/30 px-3 py-2";

/** The title of the persona a line is by: all a line reads of the team, so that an update that
 *  changes a persona's state or work leaves the lines as they were. */
const titleOf = (personas: readonly Persona[], byName: string | undefined) =>
  personaByFirstOrFullNameAnyCase(personas, byName ?? "")?.title;

function Byline({ byName, title, avatarStyle }: { byName?: string; title?: string; avatarStyle: string }) {
  const name = byName ?? "";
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

interface LineProps<T> {
  entry: T;
  title?: string;
  avatarStyle: string;
}

function Summary({ text }: { text?: string }) {
  return (
    <span className="flex-1 text-xs daemon-text">
      <bdi>{text}</bdi>
    </span>
  );
}

// Their props are an entry the pushed update kept when equal, and texts: a line whose
// entry did not change is the same drawing.
const RunningLine = memo(function RunningLine({ entry, title, avatarStyle }: LineProps<RunningEntry>) {
  return (
    <>
      <Byline byName={entry.byName} title={title} avatarStyle={avatarStyle} />
      <Summary text={entry.summary} />
      {entry.eta && <span className="shrink-0 font-mono text-[10px] text-primary">{entry.eta}</span>}
    </>
  );
});

const ShippedLine = memo(function ShippedLine({ entry, title, avatarStyle, ago }: LineProps<ShippedEntry> & { ago: string }) {
  return (
    <>
      <Byline byName={entry.byName} title={title} avatarStyle={avatarStyle} />
      <Summary text={entry.summary} />
      <ReceiptMark status={entry.receiptStatus} />
      {entry.at && <span className="shrink-0 font-mono text-[10px] text-muted-foreground">{ago}</span>}
    </>
  );
});

function TodayList<T extends { taskId: string }>({
  title,
  entries,
  line,
}: {
  title: string;
  entries: readonly T[];
  line: (entry: T) => ReactNode;
}) {
  if (entries.length === 0) return null;
  return (
    <section aria-label={title}>
      <SectionTitle>{title}</SectionTitle>
      <ItemsInView
        as="ul"
        count={entries.length}
        gap={LINE_GAP_PX}
        source={entries}
        keyOf={(i) => rowKey(entries, i, "taskId")}
        estimate={() => LINE_PX}
        itemClassName={LINE}
        item={(i) => line(entries[i])}
      />
    </section>
  );
}

export function RunningNow({ entries, personas, avatarStyle }: ListProps<RunningEntry>) {
  return (
    <TodayList
      title="Running now"
      entries={entries}
      line={(entry) => <RunningLine entry={entry} title={titleOf(personas, entry.byName)} avatarStyle={avatarStyle} />}
    />
  );
}

export function ShippedToday({ entries, personas, avatarStyle }: ListProps<ShippedEntry>) {
  const nowMs = useStore(storeSelectors.nowMs);
  return (
    <TodayList
      title="Shipped today"
      entries={entries}
      line={(entry) => (
        <ShippedLine
          entry={entry}
          title={titleOf(personas, entry.byName)}
          avatarStyle={avatarStyle}
          ago={entry.at ? formatTimeAgo(entry.at, nowMs) : ""}
        />
      )}
    />
  );
}
