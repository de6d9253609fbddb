import { useEffect, useMemo, useState } from "react";
import type { PlannedAgent } from "../../core/planning/records";
import { mergeClassNames } from "../wizard/kit";
import { buildFactoryLog, factorySchedule, RUNNING_STRIP, sessionFolderNote } from "./factory-timeline";

export interface FactoryOnlineProps {
  team: readonly PlannedAgent[];
  projectName: string;
  onDone(): void;
}

export function FactoryOnlineStep({ team, projectName, onDone }: FactoryOnlineProps) {
  const log = useMemo(() => buildFactoryLog(team), [team]);
  const [shown, setShown] = useState(0);
  useEffect(() => {
    const { lineAt, moveOnAt } = factorySchedule(log);
    const timers = lineAt.map((at, i) => setTimeout(() => setShown(i + 1), at));
    timers.push(setTimeout(onDone, moveOnAt));
    return () => timers.forEach(clearTimeout);
  }, [log, onDone]);
  const helpers = team.length;
  return (
    <section className="wz-welcome-screen">
      <div className="wz-welcome-inner">
        <div className="wz-eyebrow hero">
          <span className="wz-pulse lg" aria-hidden="true" />
          Starting work
        </div>
        <h1 className="wz-h1-hero">Your project is starting.</h1>
        <p className="wz-lede">
          ZELK is forming the team, opening ZELK Live, and handing out the first useful work. The dashboard opens next.
        </p>
        <div className="wz-stats-row">
          {[
            ["Helpers ready", `${helpers} / ${helpers}`],
            ["Power", "Ready"],
            ["Project saved", "OK"],
            ["Safety", "On"],
          ].map(([label, value]) => (
            <div key={label} className="wz-stat-card active">
              <div className="wz-stat-label">{label}</div>
              <div className="wz-stat-value">{value}</div>
            </div>
          ))}
        </div>
        <div className="wz-log" role="log">
          {log.slice(0, shown).map((line, i) => {
            const running = i === shown - 1 && line.open;
            return (
              <div key={i} className={mergeClassNames("wz-log-line", running && "active")}>
                <span className="ts">{line.time}</span>
                <span className="icon">{running ? "..." : "ok"}</span>
                <span className="msg">
                  {line.name ? (
                    <>
                      Added <span className="name">{line.name}</span>
                    </>
                  ) : null}
                  {line.text}
                </span>
              </div>
            );
          })}
        </div>
        {/* The list twice in a row, so that it scrolls up without a seam. */}
        <div className="wz-file-stream" aria-hidden="true">
          <ul className="wz-file-stream-inner">
            {[...RUNNING_STRIP, ...RUNNING_STRIP].map((text, i) => (
              <li key={i}>
                <span className="tag">live</span> {text}
              </li>
            ))}
          </ul>
        </div>
        <div className="wz-bottom-note">
          <code>{sessionFolderNote(projectName)}</code>
          <span>Operating system / Control Room opens next</span>
        </div>
      </div>
    </section>
  );
}
