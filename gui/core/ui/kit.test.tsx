import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Avatar } from "./avatar-picture";
import { BrandIcon } from "./brand-icon";
import { BrandLockup } from "./brand-lockup";
import { HealthSparkline } from "./health-sparkline";
import { InfoTooltip } from "./info-tooltip";
import { PageFrame } from "./page-frame";
import { StatusDot } from "./status-dot";

/** A picture fetched aside that loads when the test says so, with the width it is given. */
class FakePicture {
  static made: FakePicture[] = [];
  onload: (() => void) | null = null;
  naturalWidth = 0;
  src = "";
  constructor() {
    FakePicture.made.push(this);
  }
  arrive(width: number) {
    this.naturalWidth = width;
    this.onload?.();
  }
}

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  FakePicture.made = [];
});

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

  it("draws the avatar itself before any picture has loaded, the same for the same seed", () => {
    vi.stubGlobal("Image", FakePicture);
    const { container } = render(
      <>
        <Avatar seed="Mirel" style="toon-head" alt="Mirel" />
        <Avatar seed="Mirel" style="toon-head" />
      </>,
    );
    expect(container.querySelector("img")).toBeNull();
    const drawn = screen.getByRole("img", { name: "Mirel" });
    expect(drawn.tagName.toLowerCase()).toBe("svg");
    const [a, b] = container.querySelectorAll("svg");
    // Same drawing; only the clip path's own id differs.
    const strip = (el: Element) => el.innerHTML.replace(/id="[^"]*"|url\(#[^)]*\)/g, "");
    expect(strip(a)).toBe(strip(b));
    expect(container.innerHTML).not.toMatch(/https?:/);
    expect(FakePicture.made.map((p) => p.src)).toEqual([
      expect.stringContaining("/toon-head/svg?seed=Mirel"),
      expect.stringContaining("/toon-head/svg?seed=Mirel"),
    ]);
  });

  it.each([
    ["has loaded", 64, "img"],
    ["loaded without pixels (refused)", 0, "svg"],
  ] as const)("swaps in the picture only when it %s", (_how, width, shown) => {
    vi.stubGlobal("Image", FakePicture);
    const { container } = render(<Avatar seed="Mirel" style="toon-head" alt="Mirel" />);
    act(() => FakePicture.made.forEach((p) => p.arrive(width)));
    expect(screen.getByRole("img", { name: "Mirel" }).tagName.toLowerCase()).toBe(shown);
    expect(container.children).toHaveLength(1);
  });

  it("goes back to the drawing when the shown picture fails after all", () => {
    vi.stubGlobal("Image", FakePicture);
    const { container } = render(<Avatar seed="Mirel" style="toon-head" />);
    act(() => FakePicture.made.forEach((p) => p.arrive(64)));
    fireEvent.error(container.querySelector("img")!);
    expect(container.querySelector("img")).toBeNull();
    expect(container.querySelector("svg")).not.toBeNull();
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
