import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { AuditEntry } from "../../core/store/records";
import type { DriftCause } from "../../core/tables/drift";
import type { ObservationInput } from "../../core/ulvek/display";
import { ULVEK_CATEGORY_COLORS } from "../../core/ulvek";
import { ObservationLogPanel } from "./observation-log-panel";
import { SignedActionsPanel } from "./signed-actions-panel";
import { SwapEvidencePanel } from "./swap-evidence-panel";

afterEach(cleanup);

const rows = (n: number, delta = -1): ObservationInput[] =>
  Array.from({ length: n }, (_, i) => ({
    id: `o${i + 1}`,
    at: "2026-02-01T09:00:00Z",
    healthScore: 80,
    delta: i === 0 ? 0 : delta,
    note: `note ${i + 1}`,
    category: "behavior",
    signature: `0x${i}`,
  }));

const causes: DriftCause[] = [
  {
    label: "Action Distribution",
    severity: "critical",
    detail: "Shifted away from baseline.",
    metric: "90% of signal threshold (16.2/18)",
    contribution: 60,
  },
  { label: "Peer Reports", severity: "high", detail: "A peer filed a report.", metric: "1 recent report(s)", contribution: 10 },
];

const numbers = (table: HTMLElement) =>
  within(table)
    .getAllByRole("row")
    .slice(1)
    .map((r) => r.querySelector("td")!.textContent);

describe("observation table", () => {
  it("shows the last ten of 25, then all of them, then the last ten again", () => {
    render(<ObservationLogPanel agentName="Jonas" observations={rows(25)} categoryColors={ULVEK_CATEGORY_COLORS} />);
    const table = screen.getByRole("table");
    expect(numbers(table)).toEqual(Array.from({ length: 10 }, (_, i) => String(16 + i)));
    fireEvent.click(screen.getByRole("button", { name: "Show all 25 observations" }));
    expect(numbers(table)).toHaveLength(25);
    expect(numbers(table)[0]).toBe("1");
    fireEvent.click(screen.getByRole("button", { name: "Show last 10 of 25" }));
    expect(numbers(table)[0]).toBe("16");
  });

  it("shows three rows without a toggle, and the empty form without rows", () => {
    const { rerender } = render(<ObservationLogPanel agentName="Jonas" observations={rows(3)} categoryColors={ULVEK_CATEGORY_COLORS} />);
    expect(numbers(screen.getByRole("table"))).toEqual(["1", "2", "3"]);
    expect(screen.queryByRole("button", { name: /Show/ })).toBeNull();
    rerender(<ObservationLogPanel agentName="Jonas" observations={[]} categoryColors={ULVEK_CATEGORY_COLORS} />);
    expect(screen.getByText("pending signed receipt stream")).toBeInTheDocument();
  });

  it("reads a zero change as 0 in the log panels (the drift panel shows a dash)", () => {
    render(<SwapEvidencePanel agentName="Jonas" observations={rows(2)} causes={[]} categoryColors={ULVEK_CATEGORY_COLORS} />);
    expect(within(screen.getAllByRole("row")[1]).getAllByRole("cell")[3].textContent).toBe("0");
  });
});

describe("cause list", () => {
  it("opens one cause at a time and closes it on a second click", () => {
    render(<SwapEvidencePanel agentName="Jonas" observations={[]} causes={causes} categoryColors={ULVEK_CATEGORY_COLORS} />);
    const [first, second] = screen.getAllByRole("button", { expanded: false });
    fireEvent.click(first);
    expect(screen.getByText("Metric: 90% of signal threshold (16.2/18)")).toBeInTheDocument();
    fireEvent.click(second);
    expect(screen.queryByText(/Metric: 90%/)).toBeNull();
    expect(screen.getByText("Metric: 1 recent report(s)")).toBeInTheDocument();
    fireEvent.click(second);
    expect(screen.queryByText(/Metric:/)).toBeNull();
  });
});

describe("SignedActionsPanel", () => {
  const audit = (n: number): AuditEntry[] =>
    Array.from({ length: n }, (_, i) => ({ id: `a${i}`, sentence: `entry ${i + 1}`, jdHash: "0xjd", signature: "0xsig" }));

  it("lists the first 20 of 30 audit entries under a heading that counts all 30", () => {
    render(<SignedActionsPanel totalSigned={1234} totalHash={1234} scopeViolations={[]} auditEntries={audit(30)} />);
    const toggle = screen.getByRole("button", { name: /Signed Action Log/ });
    expect(toggle).toHaveTextContent("30 entries");
    expect(screen.queryByRole("list", { name: "Signed action log" })).toBeNull();
    fireEvent.click(toggle);
    const log = screen.getByRole("list", { name: "Signed action log" });
    expect(within(log).getAllByRole("listitem")).toHaveLength(20);
    expect(log).toHaveTextContent("· JD 0xjd · sig 0xsig");
    expect(screen.getAllByText((1234).toLocaleString())).toHaveLength(2);
  });

  it("opens the violation list from its tile only when there are violations", () => {
    const { rerender } = render(<SignedActionsPanel totalSigned={1} totalHash={1} scopeViolations={[]} auditEntries={[]} />);
    const tile = screen.getByRole("button", { name: /Scope Violations/ });
    expect(tile).toHaveTextContent("0");
    fireEvent.click(tile);
    expect(screen.queryByRole("region", { name: "Scope violation list" })).toBeNull();
    const violation = {
      agent: "Jonas <img src=x onerror=alert(1)>",
      action: "web.scrape",
      at: "2026-02-01T09:00:00Z",
      jdClause: "0xjd",
      signature: "0xsig",
    };
    rerender(<SignedActionsPanel totalSigned={1} totalHash={1} scopeViolations={[violation]} auditEntries={[]} />);
    const list = screen.getByRole("region", { name: "Scope violation list" });
    expect(list).toHaveTextContent("Jonas <img src=x onerror=alert(1)>: web.scrape");
    expect(list).toHaveTextContent("JD clause: 0xjd · sig 0xsig");
    expect(list.querySelector("img")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: /Scope Violations/ }));
    expect(screen.queryByRole("region", { name: "Scope violation list" })).toBeNull();
  });
});
