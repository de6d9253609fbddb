// The signed observations behind a health score: the last ten by default, all on request,
// each numbered by its place in the whole list.

import { useState } from "react";
import { Button, mergeClassNames } from "../ui";
import {
  categoryLabel,
  deltaTintClass,
  formatDelta,
  formatLocaleTime,
  observationWindow,
  scoreTextClass,
  type CategoryColors,
  type ObservationInput,
} from "./display";

export interface ObservationTableProps {
  observations: readonly ObservationInput[];
  categoryColors: CategoryColors;
  /** Heading of the finding column. */
  observationHeading: string;
  /** How a zero change reads. */
  zeroDelta: "0" | "—";
}

const HEADINGS = ["#", "Time", "Score", "Delta", "Type"];

export function ObservationTable({ observations, categoryColors, observationHeading, zeroDelta }: ObservationTableProps) {
  const [showAll, setShowAll] = useState(false);
  if (observations.length === 0) {
    return <p className="py-2 font-mono text-[11px] text-muted-foreground">pending signed receipt stream</p>;
  }
  const { shown, toggle } = observationWindow(observations, showAll);
  return (
    <div>
      <div className="max-h-[400px] overflow-auto rounded-md border border-border/50" data-scrolls-sideways>
        <table className="w-full border-collapse text-left text-[11px]">
          <thead className="sticky top-0 bg-card font-mono text-[9px] uppercase tracking-wider text-muted-foreground">
            <tr>
              {[...HEADINGS, observationHeading, "Proof"].map((h) => (
                <th key={h} scope="col" className="px-2 py-1.5 font-normal whitespace-nowrap">
                  {h}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {shown.map(({ row, number }) => (
              <tr key={`${row.id}-${number}`} className={mergeClassNames("border-t border-border/30", deltaTintClass(row.delta))}>
                <td className="px-2 py-1 font-mono whitespace-nowrap text-muted-foreground">{number}</td>
                <td className="px-2 py-1 font-mono whitespace-nowrap">{formatLocaleTime(row.at)}</td>
                <td className={mergeClassNames("px-2 py-1 font-mono", scoreTextClass(row.healthScore))}>{row.healthScore}</td>
                <td className="px-2 py-1 font-mono whitespace-nowrap">{formatDelta(row.delta, zeroDelta)}</td>
                <td className={mergeClassNames("px-2 py-1 whitespace-nowrap", categoryColors[row.category])}>
                  {categoryLabel(row.category)}
                </td>
                <td className="daemon-text min-w-[6rem] px-2 py-1 text-muted-foreground">
                  <bdi>{row.note}</bdi>
                </td>
                <td
                  className="max-w-[5rem] truncate px-2 py-1 font-mono text-[10px] whitespace-nowrap text-muted-foreground"
                  title={row.signature}
                >
                  {row.signature}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {toggle && (
        <Button variant="link" size="bare" className="mt-1.5 text-[11px]" onClick={() => setShowAll(!showAll)}>
          {toggle}
        </Button>
      )}
    </div>
  );
}
