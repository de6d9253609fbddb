// The dashboard's ulvek panel: the trust layer's overview of the team, or one focused view
// chosen by the centre panel's focus.

import { ViewBoundary, type PanelViewProps } from "../../core/ui";
import { AutoswapView } from "./autoswap-view";
import { ContentBlindView } from "./content-blind-view";
import { CriticalView } from "./critical-view";
import { HealthView } from "./health-view";
import { ObservedView } from "./observed-view";
import { SignedView } from "./signed-view";
import { TrustOverview } from "./trust-overview";
import type { TrustFocus } from "./trust-texts";
import { useTrustData, type TrustData } from "./use-trust-data";

const FOCUSED_VIEWS: Readonly<Record<TrustFocus, (props: { data: TrustData }) => React.ReactNode>> = {
  observed: ObservedView,
  signed: SignedView,
  "content-blind": ContentBlindView,
  autoswap: AutoswapView,
  critical: CriticalView,
  health: HealthView,
};

export function TrustCentre({ panel }: PanelViewProps) {
  const data = useTrustData();
  const focus = panel.focus;
  const View = focus && Object.hasOwn(FOCUSED_VIEWS, focus) ? FOCUSED_VIEWS[focus as TrustFocus] : TrustOverview;
  return (
    <div className="h-full overflow-y-auto" data-testid="trust-centre" data-focus={focus ?? "overview"}>
      <div className="mx-auto flex max-w-5xl flex-col gap-4 p-6">
        {View === TrustOverview ? (
          <View data={data} />
        ) : (
          <ViewBoundary name={`trust centre ${focus}`} resetKeys={[focus]}>
            <View data={data} />
          </ViewBoundary>
        )}
      </div>
    </div>
  );
}
