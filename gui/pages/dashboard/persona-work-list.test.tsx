import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { defaultTodayBrief } from "../../core/store/defaults";
import type { Persona, TodayBrief } from "../../core/store/records";
import { PersonaWorkList } from "./persona-work-list";

afterEach(cleanup);

const NOW = Date.parse("2026-02-01T10:00:00Z");
const persona = (name: string, status?: Persona["status"]): Persona => ({ roleCode: `[${name}]`, name, status });

describe("PersonaWorkList", () => {
  it.each([
    ["running: its first running task, and its ETA", persona("Ada"), "Plan the week", "20m"],
    ["running without a summary still runs", persona("Bo"), "", "Active"],
    ["shipped: the first shipped task", persona("Cy"), "Done: Ship the API", "5m ago"],
    ["drifting over its running work", persona("Di", "drifting"), "Drifting", "20m"],
    ["drifting, nothing running", persona("Ed", "drifting"), "Drifting", "Needs attention"],
    ["nothing of its own", persona("Fay"), "Standing by", ""],
  ])("%s", (_why, who, text, side) => {
    const today: TodayBrief = {
      ...defaultTodayBrief(NOW),
      runningNow: [
        { taskId: "t1", summary: "Plan the week", eta: "20m", byName: "Ada" },
        { taskId: "t2", summary: "Later plan", eta: "1h", byName: "Ada" },
        { taskId: "t3", byName: "Bo" },
        { taskId: "t4", summary: "Fix", eta: "20m", byName: "Di" },
        { taskId: "t5", summary: "Nobody's" },
      ],
      shippedToday: [
        { taskId: "s1", summary: "Ship the API", byName: "Cy", at: "2026-02-01T09:55:00Z" },
        { taskId: "s2", summary: "Older", byName: "Cy", at: "2026-02-01T08:00:00Z" },
      ],
    };
    render(<PersonaWorkList personas={[who]} today={today} nowMs={NOW} openPanel={() => {}} />);
    const row = screen.getByRole("button");
    const [, shown, aside] = [...row.querySelectorAll("bdi, span.font-mono")].map((e) => e.textContent);
    expect([shown, aside?.trim()]).toEqual([text, side]);
  });
});
