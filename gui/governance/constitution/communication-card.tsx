import { EnabledRow, NumberRule, SwitchRule, type RuleRowProps } from "./rule-rows";
import { Chips, Note, SectionCard } from "./section-card";
import { PERMITTED_INTENTS, SECTION_TEXTS } from "./texts";

export function CommunicationCard(props: Omit<RuleRowProps, "field">) {
  const texts = SECTION_TEXTS.communication;
  return (
    <SectionCard title={texts.title} description={texts.description}>
      <NumberRule field="maxRoundsPerConversation" {...props} />
      <NumberRule field="maxConcurrentPerAgent" {...props} />
      <EnabledRow label="Require intent declaration" />
      <EnabledRow label="Require acknowledgment" />
      <SwitchRule field="allowCrossDepartmentDirect" {...props} />
      <Chips label="Permitted intents" items={PERMITTED_INTENTS} />
      <Note>{texts.note}</Note>
    </SectionCard>
  );
}
