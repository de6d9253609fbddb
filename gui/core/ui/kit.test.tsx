import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { Avatar } from "./avatar-picture";
import { BrandIcon } from "./brand-icon";
import { BrandLockup } from "./brand-lockup";
import { HealthSparkline } from "./health-sparkline";
import { InfoTooltip } from "./info-tooltip";
import { PageFrame } from "./page-frame";
import { StatusDot } from "./status-dot";

afterEach(cleanup);

describe("UI kit views", () => {
  it("labels the sparkline with its last value and marks drift", () => {
    const { container } = render(<HealthSparkline values={[80, 70]} drifting />);
    const svg = screen.getByRole("img", { name: "Health trend, current 70" });
    expect(svg.getAttribute("viewBox")).toBe("0 0 56 16");
    expect(container.querySelector("polyline")?.getAttribute("stroke")).toBe("#f08380");
    expect(container.querySelector("circle")?.getAttribute("cx")).toBe("56");
  });

  it("renders nothing for an empty sparkline or a hidden tooltip", () => {
    const { container } = render(
      <>
        <HealthSparkline values={[]} />
        <InfoTooltip title="T" content="c" show={false} />
      </>,
    );
    expect(container).toBeEmptyDOMElement();
  });

  it("gives a labelled status dot the image role", () => {
    render(<StatusDot label="online" pulse />);
    expect(screen.getByRole("img", { name: "online" })).toHaveClass("pulse-mint");
  });

  it("names the word-mark and the link", () => {
    render(<BrandLockup asLink showTagline showPublicName />);
    expect(screen.getByRole("link", { name: "ZELK — Agentic Operating System, home" })).toHaveAttribute("href", "/");
    expect(screen.getByText("Agentic Operating System")).toBeInTheDocument();
  });

  it("shows the page title as the level-1 heading and text as text", () => {
    render(<PageFrame eyebrow="// team" title="<b>Team</b>" subtitle="sub" />);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("<b>Team</b>");
  });

  it("draws the avatar itself when the picture does not load, the same for the same seed", () => {
    const { container } = render(
      <>
        <Avatar seed="Mirel" style="toon-head" alt="Mirel" />
        <Avatar seed="Mirel" style="toon-head" />
      </>,
    );
    const [first, second] = container.querySelectorAll("img");
    expect(first.getAttribute("src")).toContain("/toon-head/svg?seed=Mirel");
    fireEvent.error(first);
    fireEvent.error(second);
    expect(container.querySelector("img")).toBeNull();
    const drawn = screen.getByRole("img", { name: "Mirel" });
    expect(drawn.tagName.toLowerCase()).toBe("svg");
    const [a, b] = container.querySelectorAll("svg");
    // Same drawing; only the clip path's own id differs.
    const strip = (el: Element) => el.innerHTML.replace(/id="[^"]*"|url\(#[^)]*\)/g, "");
    expect(strip(a)).toBe(strip(b));
    expect(container.innerHTML).not.toMatch(/https?:/);
  });

  it("shows one neutral glyph for a brand without an icon", () => {
    const { container } = render(<BrandIcon />);
    expect(container.querySelectorAll("svg[data-brand-glyph]")).toHaveLength(1);
  });

  it("draws a tooltip in the floating layer, outside the box around its trigger", () => {
    const { container } = render(
      <div style={{ overflowX: "auto" }}>
        <div data-testid="trigger">
          org health
          <InfoTooltip title="Org Health" content="Average health" show />
        </div>
      </div>,
    );
    const tip = screen.getByRole("tooltip");
    expect(container.contains(tip)).toBe(false);
    expect(tip.closest("[data-floating-layer]")?.parentElement).toBe(document.body);
  });
});

